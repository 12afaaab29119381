/*
 * Shows, prints and saves the configuration report. On opening, wypelnij asks for the report as
 * bytes, keeps them in `raport`, and cuts their decoded text into `linie`. The view and the
 * printer work from `linie`, while saving to a file passes on the bytes in `raport`. Hiding the
 * window frees the bytes but not the lines, and the next opening builds both again.
 */
#include "forms/program/wydrukraportu.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/przyciski.h"
#include "plik.h"
#include "raport.h"

TWydrukForm* WydrukForm = nullptr;

QFont czcionkaRaportu()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(10);
    // QFontInfo tells about the font really matched, which may be a substitute when Courier New is
    // not installed. The system's fixed font comes with its own size, so 10 points are set again.
    if (!QFontInfo(f).fixedPitch())
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont), f.setPointSize(10);
    return f;
}

TWydrukForm::TWydrukForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::Okno)
{
    setObjectName(QStringLiteral("WydrukForm"));
    setWindowTitle(QStringLiteral("Wydruk ustawień elementów systemu VARDO 7000"));
    resize(900, 640);
    auto* uklad = new QVBoxLayout(this);
    QPlainTextEdit* edycja = poleTekstu(this, "WydrukRichEdit");
    edycja->setFont(czcionkaRaportu());
    uklad->addWidget(edycja, 1);
    auto* doPliku = new QCheckBox(QStringLiteral("Drukuj do &pliku"), this);
    doPliku->setObjectName(QStringLiteral("DoPlikuCheckBox"));
    uklad->addWidget(doPliku);
    auto* drukuj = przycisk(this, "DrukujButton", QStringLiteral("&Drukuj"));
    auto* anuluj = przycisk(this, "AnulujButton", QStringLiteral("&Anuluj"));
    connect(drukuj, &QPushButton::clicked, this, &TWydrukForm::DrukujButtonClick);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    dodajWierszPrzyciskow(uklad, {drukuj, anuluj});
    auto* pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    uklad->addWidget(pasek);
}


TWydrukForm::~TWydrukForm() = default;

void TWydrukForm::ustalNapisy()
{
    // clang-format off
    ::ustalNapisy(this, {{nullptr, 39001}, {"DrukujButton", 39002}, {"AnulujButton", 39003},
                         {"DoPlikuCheckBox", 39004}});
    // clang-format on
}

void TWydrukForm::wypelnij()
{
    auto* edycja = findChild<QPlainTextEdit*>(QStringLiteral("WydrukRichEdit"));
    edycja->clear();
    // Emptied before the build, so that a failed one leaves no lines of an earlier report to
    // print.
    linie.clear();
    try {
        raport = tekstRaportu();
    } catch (const std::bad_alloc&) {
        raport.clear();
        // The message goes only into the view; `linie` stays empty, so it is never printed as
        // report text.
        edycja->setPlainText(tekst(363, QStringLiteral("Błąd alokacji pamięci dla  buforDanych")));
        return;
    }
    // Only complete lines are shown: text after the last line break is not.
    QString t = doEkranu(raport);
    // For "a\nb\nc" the last break is at 3, the text becomes "a\nb" and gives two lines, without
    // "c". With no break at all `linie` must stay empty, hence the test below: splitting an empty
    // string would still give one empty line.
    const qsizetype koniec = t.lastIndexOf(u'\n');
    t.truncate(koniec < 0 ? 0 : koniec);
    if (koniec >= 0)
        linie = t.split(u'\n');
    pokazWiersze(edycja, linie);
}

void TWydrukForm::przyOtwarciu() { wypelnij(); }

void TWydrukForm::hideEvent(QHideEvent* e)
{
    // The report's bytes go with the window (closed, cancelled or hidden).
    raport.clear();
    // clear() alone keeps the buffer allocated.
    raport.shrink_to_fit();
    TDialogForm::hideEvent(e);
}

// Created on first use, so a window that only shows or saves a report never sets up a printer.
QPrinter& TWydrukForm::drukarka()
{
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

int TWydrukForm::drukujNa(QPrinter& p)
{
    return drukujWiersze(p, linie, czcionkaRaportu(), tekst(361, QStringLiteral("Nagłówek")));
}

void TWydrukForm::DrukujButtonClick()
{
    // The box chooses the text file road, which needs no printer and skips the print dialog. The
    // dialog's own print-to-file option is separate from it.
    if (findChild<QCheckBox*>(QStringLiteral("DoPlikuCheckBox"))->isChecked()) {
        zapiszDoPliku();
        return;
    }
    QPrintDialog d(&drukarka(), this);
    d.setObjectName(QStringLiteral("PrintDialog"));
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (d.exec() == QDialog::Accepted)
        drukujNa(drukarka());
}

void TWydrukForm::zapiszDoPliku()
{
    QFileDialog d(this, QStringLiteral("Zapis ustawień elementów systemu VARDO 7000"),
                  plik ? QString::fromStdString(plik->podajOstatniKatalog()) : QString(),
                  QStringLiteral("(*.txt);;(*)"));
    d.setObjectName(QStringLiteral("WydrukSaveDialog"));
    ustalJezykDialoguPlikow(d);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no suffix: "raport" becomes "raport.txt".
    d.setDefaultSuffix(QStringLiteral("txt"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // The stored bytes are passed on, not the shown lines, so they include any text after the last
    // line break.
    zapiszRaport(d.selectedFiles().constFirst().toStdString(), raport);
}

TWydrukForm* podajWydrukForm(QWidget* wlasciciel) { return utworzForme(WydrukForm, wlasciciel); }
