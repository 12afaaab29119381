#include "forms/lacze/ustawieniaportu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "centrala.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"
#include "portrs.h"

TKonfRsForm* KonfRsForm = nullptr;

TKonfRsForm::TKonfRsForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne), RSCBox(new QComboBox(this)), SpeedComboBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("KonfRsForm"));
    setModal(true);
    RSCBox->setObjectName(QStringLiteral("RSCBox"));
    RSCBox->setEditable(true);
    RSCBox->setInsertPolicy(QComboBox::NoInsert);
    // No completion as the name is typed: with the name selected, Enter would
    // take a listed port's name in its place instead of pressing OK.
    RSCBox->setCompleter(nullptr);
    RSCBox->setMinimumWidth(160);
    SpeedComboBox->setObjectName(QStringLiteral("SpeedComboBox"));
    SpeedComboBox->addItems({QStringLiteral("9600"), QStringLiteral("19200")});
    auto* g1 = new QGroupBox(QString::fromUtf8("Numer portu"), this);
    g1->setObjectName(QStringLiteral("GroupBox1"));
    auto* podpowiedz = new QLabel(g1);
    podpowiedz->setObjectName(QStringLiteral("PodpowiedzLabel"));
    // A long hint wraps rather than widen the window past the screen.
    podpowiedz->setWordWrap(true);
    auto* u1 = new QVBoxLayout(g1);
    u1->addWidget(RSCBox);
    u1->addWidget(podpowiedz);
    auto* g2 = new QGroupBox(QString::fromUtf8("Szybkość transmisji"), this);
    g2->setObjectName(QStringLiteral("GroupBox2"));
    (new QVBoxLayout(g2))->addWidget(SpeedComboBox);
    QPushButton* ok = przycisk(this, "OkButton", "OK");
    QPushButton* anuluj = przycisk(this, "AnulujButton", "Anuluj");
    ustalDomyslny(ok, false);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(g1);
    uklad->addWidget(g2);
    dodajWierszPrzyciskow(uklad, {ok, anuluj}, Wyrownanie::Prawo);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A name the port cannot hold is refused, never cut.
        const std::string port = PortRS::nazwaPortu(RSCBox->currentText().trimmed().toLocal8Bit().toStdString());
        if (port.size() > size_t(PortRS::MAKS_NAZWA_PORTU)) {
            oknoKomunikatu(this, QMessageBox::Warning, windowTitle(),
                           tekstFormatu(61009, QString::fromUtf8("Nazwa portu jest za długa: może mieć najwyżej %s bajtów."),
                                        {QString::number(PortRS::MAKS_NAZWA_PORTU)}));
            RSCBox->setFocus();
            return;
        }
        if (LaczenieForm) {
            LaczenieForm->ustalPort(QString::fromLocal8Bit(port));
            LaczenieForm->ustalPredkosc(SpeedComboBox->currentText());
            LaczenieForm->ustawListePortow();
            LaczenieForm->wznow();
        }
        accept();
    });
    connect(anuluj, &QPushButton::clicked, this, &TKonfRsForm::reject);
}

void TKonfRsForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    // The system's ports, read afresh, and the port and speed in use: those
    // the user forced on the connect window, else the port's own.
    QString port, predkosc;
    if (LaczenieForm) {
        port = LaczenieForm->podajWymuszonyPort();
        predkosc = LaczenieForm->podajWymuszonaPredkosc();
    }
    if (port.isEmpty() && portRS) {
        port = QString::fromLocal8Bit(portRS->podajNazwePortu());
        predkosc = QString::fromStdString(portRS->podajPredkosc());
    }
    RSCBox->clear();
    RSCBox->addItems(portySystemu());
    RSCBox->setEditText(port);
    SpeedComboBox->setCurrentIndex(std::max(0, SpeedComboBox->findText(predkosc)));
    const QString podpowiedz = tekst(61010, "Pełna ścieżka (/dev/ttyUSB0) lub nazwa w /dev (ttyUSB0, pts/2)");
    findChild<QLabel*>(QStringLiteral("PodpowiedzLabel"))->setText(podpowiedz);
    RSCBox->lineEdit()->setPlaceholderText(podpowiedz);
    RSCBox->setToolTip(podpowiedzDoslowna(podpowiedz));
    ::ustalNapisy(this, {{nullptr, 43001, "Ustawienia Portu RS"},
                         {"GroupBox1", 43002, "Numer portu"},
                         {"GroupBox2", 43003, "Szybkość transmisji"},
                         {"OkButton", 43007, "OK"},
                         {"AnulujButton", 43008, "Anuluj"}});
    // The port is what the user comes to change: typed over at once.
    RSCBox->setFocus(Qt::OtherFocusReason);
    RSCBox->lineEdit()->selectAll();
}

void TKonfRsForm::reject()
{
    if (LaczenieForm)
        LaczenieForm->wznow();
    TDialogForm::reject();
}
