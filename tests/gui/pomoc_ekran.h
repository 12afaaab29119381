// A screen of a chosen size for the whole-window tests: the offscreen
// platform with one screen of the size VARDO_EKRAN gives ("1366x768"; 800x600
// without it) and no window frames of its own. Call ustalEkranTestu from the
// test class's static initMain, before the application starts.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace pomoc_gui {

// The size of the screen under test.
inline QSize rozmiarEkranu()
{
    const QStringList r = qEnvironmentVariable("VARDO_EKRAN", QStringLiteral("800x600")).split(QLatin1Char('x'));
    return r.size() == 2 ? QSize(r[0].toInt(), r[1].toInt()) : QSize(800, 600);
}

// A window manager's frame the windows leave room for: a title bar and thin
// borders.
inline QMargins ramkaMenedzeraOkien() { return {4, 30, 4, 4}; }

inline void ustalEkranTestu()
{
    static QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("ekran.json"));
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("no screen configuration");
    const QSize e = rozmiarEkranu();
    f.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "ekran", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                .arg(e.width())
                .arg(e.height())
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(plik));
}

}  // namespace pomoc_gui
