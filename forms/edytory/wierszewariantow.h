// The rows the editors of the line devices (QOV, QAM, HUP, HIB/HOF, JAV 7000)
// share: one input or output (label and variant frame) and the read-only
// variant text. Their editor base is TUrzadzenieForm (urzadzenie.h).
#pragma once

#include <QString>
#include <string>

#include "centrala.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;
class QWidget;

// Row k of a variant family shows variant v with its text / shows nothing.
struct WierszWariantu;
void pokazWiersz(const WierszWariantu& w, int v, const std::string& opis);
void wyczyscWiersz(const WierszWariantu& w);
// A read-only text of one or two lines for a variant or type description.
QTextEdit* utworzOpis(QWidget* rodzic, const QString& nazwa, int linii = 2);

// Names in the rows of 8: the labels of the inputs / outputs are Label1,
// Label2, Label4 .. Label8 and then `osma` for the eighth; the second frame
// family is SterfyGroupBox, GroupBox3, GroupBox5 .. GroupBox15.
QString nazwaEtykietyWiersza(int k, const char* osma);
QString nazwaRamkiWiersza(int k);

// One input or output: its label and its variant frame (combo with the
// variants 0..maksWariant and the variant's text).
struct WierszWariantu {
    QLabel* etykieta = nullptr;
    QGroupBox* ramka = nullptr;
    QComboBox* wariant = nullptr;
    QTextEdit* opis = nullptr;
};
WierszWariantu utworzWierszWariantu(QWidget* rodzic, int k, const QString& nazwaEtykiety,
                                    const QString& tekstEtykiety, const QString& nazwaRamki,
                                    const QString& tytulRamki, int maksWariant);
