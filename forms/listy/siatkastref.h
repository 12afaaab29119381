// The zone list's grid and its k field without a widget item per cell: the
// texts are made when the view asks for them, which is only for the rows on
// screen. An owner may hold 31,744 zones; building an item for each of their
// cells (and an entry for each k) took most of the list's opening.
#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The rows of the zone grid: number, zone, panel. A zone 0 reads `wszystkie`,
// a panel 0 reads `grupa`; rows past the zones are empty, up to `minimum`.
class ModelSiatkiStref : public QAbstractTableModel {
public:
    struct Strefa {
        uint16_t z, p;
    };
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows. Rows kept in place keep the view's current cell and
    // selection, as refilling the cells of a grid would.
    void ustal(std::vector<Strefa> strefy, int minimum, const QString& wszystkie, const QString& grupa,
               const QStringList& naglowki);
    // The text of cell (w, k); empty outside the zones.
    QString tekst(int w, int k) const;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& i, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
    std::vector<Strefa> wiersze;
    int minimum = 0;
    QString wszystkie, grupa;
    QStringList naglowki;
};

// The numbers 1..n as the items of a combo box.
class ModelLiczb : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void ustal(int n);
    int rowCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : n; }
    QVariant data(const QModelIndex& i, int rola = Qt::DisplayRole) const override;

private:
    int n = 0;
};
