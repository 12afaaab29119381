#include "forms/ramka/dialogform.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>

#include "forms/ramka/klawiatura.h"
#include "forms/ramka/polozenie.h"
#include "forms/ramka/zawartosc.h"
#include "forms/ramka/teksty.h"

TDialogForm::TDialogForm(QWidget* wlasciciel, Rodzaj r, Qt::WindowFlags f)
    : QDialog(wlasciciel, f), rodzaj(r), pytajPrzyZamknieciu(r == Rodzaj::Edytor), kontekst(std::make_unique<QObject>())
{
    if (rodzaj == Rodzaj::Edytor)
        setModal(true);
    // A language change re-captions every form that exists.
    zarejestrujNapisy(this, [this] { ustalNapisy(); });
    kolkoTylkoZFokusem();
}

TDialogForm::~TDialogForm()
{
    // The handlers go before the window hides and its controls go: a typed
    // field that loses the focus then sends editingFinished, and its handler
    // would run for an object whose editor is half destroyed.
    kontekst.reset();
}

void TDialogForm::ustalNapisy()
{
    ::ustalNapisy(this, std::span<const Napis>(napisy));
}

void TDialogForm::ustalPrzyciski(QAbstractButton* ok, QAbstractButton* anuluj)
{
    okButton = ok;
    anulujButton = anuluj;
    if (ok)
        connect(ok, &QAbstractButton::clicked, this, [this] { zatwierdz(); });
    if (anuluj)
        connect(anuluj, &QAbstractButton::clicked, this, [this] { reject(); });
}

QDialogButtonBox* TDialogForm::dodajPrzyciski(const QString& ok, const QString& anuluj, const char* nazwaOk)
{
    auto* przyciski = new QDialogButtonBox(this);
    QPushButton* okB = nullptr;
    if (!ok.isEmpty()) {
        okB = przyciski->addButton(ok, QDialogButtonBox::AcceptRole);
        okB->setObjectName(QString::fromLatin1(nazwaOk));
    }
    QPushButton* anulujB = przyciski->addButton(anuluj, QDialogButtonBox::RejectRole);
    anulujB->setObjectName(QStringLiteral("AnulujButton"));
    ustalPrzyciski(okB, anulujB);
    return przyciski;
}

void TDialogForm::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        etykietyDoslowne(this);
        // In an editor Enter confirms the field it is typed in and never
        // closes the form.
        if (rodzaj == Rodzaj::Edytor)
            for (QPushButton* b : findChildren<QPushButton*>()) {
                b->setAutoDefault(false);
                b->setDefault(false);
            }
        zatwierdzone = false;
        przyOtwarciu();
        ustalNapisy();
        aktywuj();
        if (rodzaj != Rodzaj::OknoWlasne)
            przygotujOkno(this);
        if (anulujButton)
            anulujButton->setFocus();
    }
    QDialog::showEvent(e);
}

void TDialogForm::setVisible(bool widoczne)
{
    // A window the frame sizes scrolls what the screen cannot hold, its
    // number frame and buttons always in view; a link window keeps the
    // layout it has.
    if (widoczne && !zawartoscUlozona && rodzaj != Rodzaj::OknoWlasne) {
        zawartoscUlozona = true;
        przewijanaZawartosc(this, {okButton, anulujButton}, naglowek);
    }
    QDialog::setVisible(widoczne);
    // A link window is sized by its layout for the texts its own show
    // handler puts in, then placed on its opener inside the screen.
    if (widoczne && rodzaj == Rodzaj::OknoWlasne)
        ulozOkno(this);
}

void TDialogForm::zatwierdz()
{
    zakonczEdycje();
    zapisz();
    zatwierdzone = true;
    accept();
}

void TDialogForm::reject()
{
    // QDialog routes Esc and the close box here as well.
    if (!isVisible())
        return;
    if (pytajPrzyZamknieciu && !zatwierdzone && !pytanieAnulowania(this))
        return;
    QDialog::reject();
}

void TDialogForm::done(int wynik)
{
    przyZamknieciu();
    QDialog::done(wynik);
}

bool TDialogForm::przyjete(QWidget* pole, int wynikSettera)
{
    if (wynikSettera == 0)
        return true;
    if (auto* e = qobject_cast<QLineEdit*>(pole)) {
        e->clear();
    } else if (auto* c = qobject_cast<QComboBox*>(pole)) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(pole)) {
        s->clear();
    }
    return false;
}

bool TDialogForm::czyWpisano(const QLineEdit* pole)
{
    return pole->isModified();
}

void TDialogForm::przyjetoWpisane(QLineEdit* pole)
{
    pole->setModified(false);
}

void TDialogForm::zakonczEdycje(QObject* pomin)
{
    // A handler run from here may ask for it again (a combo box's own
    // completion on editingFinished picks the typed item): once is enough.
    if (konczenieEdycji)
        return;
    konczenieEdycji = true;
    for (QLineEdit* e : polaWpisywane) {
        if (e == pomin || e->parent() == pomin || !e->isModified())
            continue;
        emit e->editingFinished();
        e->setModified(false);
    }
    konczenieEdycji = false;
}

QStatusBar* TDialogForm::dodajPasekPodpowiedzi(QLayout* uklad)
{
    pasekPodpowiedzi = new QStatusBar(this);
    pasekPodpowiedzi->setObjectName(QStringLiteral("StatusBar1"));
    pasekPodpowiedzi->setSizeGripEnabled(false);
    uklad->addWidget(pasekPodpowiedzi);
    return pasekPodpowiedzi;
}

bool TDialogForm::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip && pasekPodpowiedzi) {
        pasekPodpowiedzi->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

bool TDialogForm::focusNextPrevChild(bool naprzod)
{
    QWidget* w = przystanekTab(this, naprzod);
    if (!w)
        return false;
    w->setFocus(naprzod ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* r = w->parentWidget(); r && r != this; r = r->parentWidget())
        if (auto* obszar = qobject_cast<QScrollArea*>(r))
            obszar->ensureWidgetVisible(w);
    return true;
}

void TDialogForm::zFokusemUzytkownika(const std::function<void()>& zmiana, bool ruch)
{
    const FokusUzytkownika f = zapamietajFokus(this);
    const int podrzedne = otwartePodrzedne;
    zmiana();
    if (podrzedne == otwartePodrzedne)
        przywrocFokus(this, f, !ruch, const_cast<QWidget*>(naglowek), {okButton, anulujButton});
}

int TDialogForm::otworzPodrzedny(QDialog* dialog)
{
    ++otwartePodrzedne;
    const int wynik = dialog->exec();
    aktywuj();
    if (anulujButton)
        anulujButton->setFocus();
    return wynik;
}
