/*
 * Serves cell texts on demand to Qt views: ModelSiatkiStref for a three-column grid and ModelLiczb
 * for a list of consecutive numbers. Each ustal stores new contents and notifies the attached
 * views, which then pull the texts through data; for the grid that goes on to tekst.
 */
#include "forms/listy/siatkastref.h"

#include <algorithm>

namespace {
constexpr int KOLUMN = 3;
}

void ModelSiatkiStref::ustal(std::vector<Strefa> strefy, int min, const QString& wszystkieT, const QString& grupaT,
                             const QStringList& naglowkiT)
{
    // Both counts are needed before the fields change, since rowCount() reads them: 3 zones with a
    // minimum of 10 give 10 rows, and going to 12 zones inserts rows 10 and 11.
    const int stare = rowCount();
    const int nowe = std::max(int(strefy.size()), min);
    // Rows are added or dropped at the end only, so that the rows kept stay
    // where the view's current cell and selection are.
    if (nowe < stare)
        beginRemoveRows({}, nowe, stare - 1);
    else if (nowe > stare)
        beginInsertRows({}, stare, nowe - 1);
    wiersze = std::move(strefy);
    minimum = min;
    wszystkie = wszystkieT;
    grupa = grupaT;
    naglowki = naglowkiT;
    if (nowe < stare)
        endRemoveRows();
    else if (nowe > stare)
        endInsertRows();
    // Kept rows may hold other zones now, so the whole grid is announced as changed; with no rows
    // there is no valid index to announce.
    if (nowe > 0)
        emit dataChanged(index(0, 0), index(nowe - 1, KOLUMN - 1), {Qt::DisplayRole});
    emit headerDataChanged(Qt::Horizontal, 0, KOLUMN - 1);
}

QString ModelSiatkiStref::tekst(int w, int k) const
{
    if (w < 0 || w >= int(wiersze.size()))
        return {};
    const Strefa& s = wiersze[size_t(w)];
    switch (k) {
    case 0: return QString::number(w + 1);
    case 1: return s.z ? QString::number(s.z) : wszystkie;
    case 2: return s.p ? QString::number(s.p) : grupa;
    default: return {};
    }
}

int ModelSiatkiStref::rowCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : std::max(int(wiersze.size()), minimum);
}

int ModelSiatkiStref::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : KOLUMN;
}

QVariant ModelSiatkiStref::data(const QModelIndex& i, int rola) const
{
    if (rola != Qt::DisplayRole || !i.isValid() || i.row() >= int(wiersze.size()))
        return {};
    return tekst(i.row(), i.column());
}

QVariant ModelSiatkiStref::headerData(int sekcja, Qt::Orientation o, int rola) const
{
    if (o == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 && sekcja < naglowki.size())
        return naglowki[sekcja];
    return QAbstractTableModel::headerData(sekcja, o, rola);
}

void ModelLiczb::ustal(int liczba)
{
    // A full reset, so views drop their current item; a negative count becomes an empty list.
    beginResetModel();
    n = std::max(liczba, 0);
    endResetModel();
}

QVariant ModelLiczb::data(const QModelIndex& i, int rola) const
{
    // An editable QComboBox reads its item texts by Qt::EditRole, so both roles must answer.
    if ((rola != Qt::DisplayRole && rola != Qt::EditRole) || !i.isValid() || i.row() >= n)
        return {};
    return QString::number(i.row() + 1);
}
