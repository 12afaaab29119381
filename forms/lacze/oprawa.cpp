#include "forms/lacze/oprawa.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

class ZegarQt : public ZegarPonowienia {
public:
    explicit ZegarQt(std::function<void()> tik)
    {
        zegar.setInterval(1000);
        QObject::connect(&zegar, &QTimer::timeout, [t = std::move(tik)] { t(); });
    }
    void ustalWlaczony(bool w) override { w ? zegar.start() : zegar.stop(); }
    void ustalInterwal(int ms) override { zegar.setInterval(ms); }
    bool czyWlaczony() const override { return zegar.isActive(); }
    int podajInterwal() const override { return zegar.interval(); }

private:
    QTimer zegar;
};

class DzwiekQt : public DzwiekKonca {
public:
    void graj() override { zagraj(Dzwiek::Koniec); }
};

// The effects are made on first use: a program that never plays a sound
// never opens the audio system.
QSoundEffect* efekt(Dzwiek d)
{
    // Owned by the application object, so they go with it.
    static QPointer<QSoundEffect> efekty[2];
    const int i = d == Dzwiek::Koniec ? 0 : 1;
    if (!efekty[i]) {
        efekty[i] = new QSoundEffect(QCoreApplication::instance());
        efekty[i]->setSource(QUrl(i == 0 ? QStringLiteral("qrc:/dzwieki/koniec.wav")
                                         : QStringLiteral("qrc:/dzwieki/blad.wav")));
    }
    return efekty[i];
}

}  // namespace

std::unique_ptr<ZegarPonowienia> OprawaQt::utworzZegar(std::function<void()> tik)
{
    return std::make_unique<ZegarQt>(std::move(tik));
}

std::unique_ptr<DzwiekKonca> OprawaQt::utworzDzwiek() { return std::make_unique<DzwiekQt>(); }

void zagraj(Dzwiek d)
{
    QSoundEffect* e = efekt(d);
    // While a sound still plays, a new request for it is not queued.
    if (!e->isPlaying())
        e->play();
}
