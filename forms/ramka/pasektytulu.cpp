#include "forms/ramka/pasektytulu.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The Motif window-manager hints: which fields count, the functions the
// window allows and the decorations it asks for.
constexpr uint32_t HINT_FUNKCJE = 1, HINT_DEKORACJE = 2;
constexpr uint32_t FUNKCJA_PRZESUN = 4;
constexpr uint32_t DEKORACJA_RAMKA = 2, DEKORACJA_TYTUL = 8;

// Writes the hints on the window's X11 window, when there is one.
void ustawWskazowkiMotif(QWidget* okno)
{
    // Only on the X11 platform itself: others (offscreen among them) may
    // offer the interface without a connection.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !okno->internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    static const char nazwa[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nazwa - 1, nazwa), nullptr);
    if (!atom)
        return;
    const uint32_t wskazowki[5] = {HINT_FUNKCJE | HINT_DEKORACJE, FUNKCJA_PRZESUN, DEKORACJA_RAMKA | DEKORACJA_TYTUL,
                                   0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(okno->internalWinId()), atom->atom, atom->atom, 32, 5,
                        wskazowki);
    std::free(atom);
    xcb_flush(c);
}

// Qt writes its own hints whenever it makes the native window (and again
// when the flags change): ours follow each time.
class StraznikPaska : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WinIdChange || e->type() == QEvent::Show)
            ustawWskazowkiMotif(static_cast<QWidget*>(o));
        return false;
    }
};

}  // namespace

void bezPrzyciskowNaPasku(QWidget* okno)
{
    okno->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    okno->installEventFilter(new StraznikPaska(okno));
    ustawWskazowkiMotif(okno);
}
