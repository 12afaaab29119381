// The event memory window: the records of the last event- or alarm-memory
// read as a listing, printed, saved as text or as XML.
#pragma once

#include <QDateTime>
#include "forms/ramka/dialogform.h"
#include <QStringList>
#include <string>

class QCheckBox;
class QPlainTextEdit;
class QPrinter;

// The listing's lines: the panel's name, which memory, the date and time of
// `chwila`, an empty line, then the records (events in the order read, each
// under its number; alarms from the last read to the first).
QStringList wierszePamieci(const QDateTime& chwila);
// The records as the event-memory or alarm-memory XML document (UTF-8).
std::string xmlPamieci();

class TWydrukPamieciForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TWydrukPamieciForm(QWidget* rodzic);
    QStringList podajWiersze() const { return wiersze; }
    // Writes the listing / the XML into `sciezka`; false (and a message) on failure.
    bool zapiszTekst(const QString& sciezka);
    bool zapiszXML(const QString& sciezka);
    bool drukujNa(QPrinter& drukarka);
    // The window opens at 552 x 482, or larger where its contents ask for
    // more; the screen bounds it as every window (ulozOkno).
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void drukuj();
    void drukujDoPliku();
    void zapiszXMLZDialogiem();

    QPlainTextEdit* WydrukRichEdit;
    QCheckBox* DoPlikuCheckBox;
    QStringList wiersze;
};

extern TWydrukPamieciForm* WydrukPamieciForm;
