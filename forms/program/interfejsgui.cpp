/*
 * Answers the model's requests to the user with message boxes, dialogs and calls on the main
 * window. Calls meant for the main window are dropped while MainForm is null, so the model may
 * make them before it exists. Data errors go first to the dialog registered in oknaLacza(), with a
 * plain message box as the fallback.
 */
#include "forms/program/interfejsgui.h"

#include <QApplication>

#include "centrala.h"
#include "forms/lacze/rejestrokien.h"
#include "forms/program/bladpliku.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/postepxml.h"
#include "forms/program/wyborjezyka.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"

namespace {
// Read anew at each call, so a box opened before the main window exists simply has no parent.
QWidget* rodzic() { return MainForm; }
}  // namespace

bool InterfejsGUI::pytanie(const std::string& t)
{
    // Any answer other than Yes counts as a refusal.
    return oknoKomunikatu(rodzic(), QMessageBox::Question, QApplication::applicationName(), doEkranu(t),
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void InterfejsGUI::blad(const std::string& t)
{
    oknoKomunikatu(rodzic(), QMessageBox::Critical, QApplication::applicationName(), doEkranu(t));
}

void InterfejsGUI::zatrzymajOdswiezanie()
{
    if (MainForm) MainForm->zatrzymajOdswiezanie();
}

void InterfejsGUI::wznowOdswiezanie()
{
    if (MainForm) MainForm->wznowOdswiezanie();
}

void InterfejsGUI::ustalNazwePanelu()
{
    if (MainForm) MainForm->ustalNazwePanelu();
}

void InterfejsGUI::ukryjStatusBar2()
{
    if (MainForm) MainForm->ukryjStatusBar2();
}

void InterfejsGUI::wyborJezyka()
{
    // Shown before the main window exists: no owner.
    podajWyborLangForm(nullptr)->exec();
}

void InterfejsGUI::bladPliku() { podajBladPlikuForm(rodzic())->exec(); }

int InterfejsGUI::bladDanych(int indeks)
{
    if (oknaLacza().bladDanych)
        return oknaLacza().bladDanych(rodzic(), indeks);
    // Until the data error dialog exists: the same message naming what the
    // refused record held, and reading stops, as its "Zakończ" does.
    QString t = tekst(11002, QStringLiteral("Nieprawidłowy zakres danych !"));
    // An index outside the table, or an empty slot, leaves the general message without the
    // record's description.
    if (indeks >= 0 && indeks < liczbaObiektow && obiekty[indeks])
        t += QStringLiteral("\n") + doEkranu(obiekty[indeks]->podajOpisOdrzucenia());
    oknoKomunikatu(rodzic(), QMessageBox::Critical, tekst(11001, QStringLiteral("Błąd danych")), t);
    return 3;
}

void InterfejsGUI::postep(int procent)
{
    if (PostepXMLForm)
        PostepXMLForm->ustalPostep(uint8_t(procent < 0 ? 0 : procent > 255 ? 255
                                                                           : procent));
}
