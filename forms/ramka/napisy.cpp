#include "forms/ramka/napisy.h"

#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include <map>
#include <memory>

#include "centrala.h"
#include "kodowanie.h"
#include "language.h"

namespace {

const char* const WLASCIWOSC = "napisUkladu";

QString odczytajNapis(QObject* k)
{
    if (auto* a = qobject_cast<QAction*>(k))
        return a->text();
    if (auto* m = qobject_cast<QMenu*>(k))
        return m->title();
    if (auto* b = qobject_cast<QAbstractButton*>(k))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(k))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(k))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(k))
        return e->text();
    if (auto* w = qobject_cast<QWidget*>(k))
        return w->windowTitle();
    return {};
}

// Qt's file model writes a file's size and date in the system's locale; seen
// through this model they are written in the default one, the program's
// language, like the rest of the dialog.
class KolumnyPlikowWJezyku : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& i, int rola) const override
    {
        enum {
            ROZMIAR = 1,
            DATA = 3
        };  // the file model's columns
        const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rola == Qt::DisplayRole && pliki && i.isValid()) {
            const QModelIndex z = mapToSource(i);
            if (i.column() == ROZMIAR && !pliki->isDir(z))
                return QLocale().formattedDataSize(pliki->size(z));
            if (i.column() == DATA)
                return QLocale().toString(pliki->lastModified(z), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(i, rola);
    }
};

// The boxes Qt's file dialog shows itself (a file that exists, one not
// found) start with the file's name, which Qt would read as markup where it
// looks like it: they show plain text.
class KomunikatyDoslowne : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ChildPolished)
            if (auto* m = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(e)->child()))
                m->setTextFormat(Qt::PlainText);
        return QObject::eventFilter(o, e);
    }
};

std::map<QWidget*, std::function<void()>>& zarejestrowane()
{
    static std::map<QWidget*, std::function<void()>> m;
    return m;
}

}  // namespace

QString doEkranu(const std::string& bajty) { return QString::fromStdString(doUtf8(bajty)); }

std::string zEkranu(const QString& t) { return zUtf8(t.toStdString()); }

QString tekst(int id, const QString& domyslny)
{
    if (!language)
        return domyslny;
    const std::string t = language->getString(id, zEkranu(domyslny));
    return t.empty() ? domyslny : doEkranu(t);
}

QString tekst(int id, const char* polski) { return tekst(id, QString::fromUtf8(polski)); }

namespace {

// printf conversions of a text: "%d", "%-2d", "%4d", "%i", "%s", "%-8s".
const QRegularExpression& wzorKonwersji()
{
    static const QRegularExpression w(QStringLiteral("%[-+ 0#]*[0-9]*[dis]"));
    return w;
}

// One conversion written as printf would, with its width and the
// left-justify flag; other flags are read as plain text.
QString wstaw(const QString& konwersja, const Wartosc& v)
{
    const bool doLewej = konwersja.contains(QLatin1Char('-'));
    static const QRegularExpression szer(QStringLiteral("([1-9][0-9]*)"));
    const auto m = szer.match(konwersja);
    const int szerokosc = m.hasMatch() ? qMin(m.captured(1).toInt(), 256) : 0;
    const QString s = v.czyTekst ? v.tekst : QString::number(v.liczba);
    return doLewej ? s.leftJustified(szerokosc, QLatin1Char(' '))
                   : s.rightJustified(szerokosc, QLatin1Char(' '));
}

}  // namespace

QString tekstFormatu(int id, const QString& domyslny, std::initializer_list<Wartosc> wartosci)
{
    QString t = tekst(id, domyslny);
    // The model's check of a translated format: its conversions must be the
    // Polish text's, in order.
    if (t != domyslny && !zgodneFormaty(domyslny.toStdString(), t.toStdString()))
        t = domyslny;
    QString w;
    qsizetype od = 0;
    auto it = wartosci.begin();
    for (auto m = wzorKonwersji().globalMatch(t); m.hasNext();) {
        const auto z = m.next();
        w += QStringView(t).mid(od, z.capturedStart() - od).toString().replace(QStringLiteral("%%"), QStringLiteral("%"));
        w += it != wartosci.end() ? wstaw(z.captured(), *it++) : QString();
        od = z.capturedEnd();
    }
    w += t.mid(od).replace(QStringLiteral("%%"), QStringLiteral("%"));
    return w;
}

QString napisUkladu(QObject* k)
{
    const QVariant v = k->property(WLASCIWOSC);
    if (v.isValid())
        return v.toString();
    const QString n = odczytajNapis(k);
    k->setProperty(WLASCIWOSC, n);
    return n;
}

void ustalNapis(QObject* k, const QString& napis)
{
    napisUkladu(k);  // the layout text is kept before the first change
    if (auto* a = qobject_cast<QAction*>(k))
        a->setText(napis);
    else if (auto* m = qobject_cast<QMenu*>(k))
        m->setTitle(napis);
    else if (auto* b = qobject_cast<QAbstractButton*>(k))
        b->setText(napis);
    else if (auto* l = qobject_cast<QLabel*>(k)) {
        etykietyDoslowne(l);
        l->setText(napis);
    } else if (auto* g = qobject_cast<QGroupBox*>(k))
        g->setTitle(napis);
    else if (auto* e = qobject_cast<QLineEdit*>(k))
        e->setText(napis);
    else if (auto* w = qobject_cast<QWidget*>(k))
        w->setWindowTitle(napis);
}

void etykietyDoslowne(QWidget* okno)
{
    auto doslownie = [](QLabel* l) {
        if (l->textFormat() == Qt::AutoText)
            l->setTextFormat(Qt::PlainText);
    };
    if (auto* l = qobject_cast<QLabel*>(okno))
        doslownie(l);
    for (QLabel* l : okno->findChildren<QLabel*>())
        doslownie(l);
}

QString podpowiedzDoslowna(const QString& t) { return Qt::convertFromPlainText(t, Qt::WhiteSpaceNormal); }

bool ustalNapisy(QWidget* okno, std::initializer_list<Napis> tabela)
{
    return ustalNapisy(okno, std::span<const Napis>(tabela.begin(), tabela.size()));
}

bool ustalNapisy(QWidget* okno, std::span<const Napis> tabela)
{
    ustalTlumaczeniaQt();
    const bool biblioteka = language && language->isAvailable();
    for (const Napis& n : tabela) {
        if (!biblioteka && !n.polski)
            continue;
        QObject* k = okno;
        if (n.kontrolka && *n.kontrolka)
            k = okno->findChild<QObject*>(QString::fromLatin1(n.kontrolka));
        if (!k)
            continue;
        ustalNapis(k, tekst(n.id, n.polski ? QString::fromUtf8(n.polski) : napisUkladu(k)));
    }
    return biblioteka;
}

void zarejestrujNapisy(QWidget* okno, std::function<void()> napisy)
{
    zarejestrowane()[okno] = std::move(napisy);
    QObject::connect(okno, &QObject::destroyed, [okno] { zarejestrowane().erase(okno); });
}

void ponowNapisyOkien()
{
    // A copy: a caption routine may create or destroy forms.
    const auto kopia = zarejestrowane();
    for (const auto& [okno, napisy] : kopia)
        if (zarejestrowane().count(okno))
            napisy();
}

void ustalJezykDialoguPlikow(QFileDialog& d)
{
    d.setProxyModel(new KolumnyPlikowWJezyku(&d));
    d.installEventFilter(new KomunikatyDoslowne(&d));
}

QString lokalQt(const std::string& jezyk)
{
    // The names whose words are not the language's English name.
    static const std::map<std::string, QString> inne = {{"hungary", QStringLiteral("hu")},
                                                        {"portugal", QStringLiteral("pt_PT")}};
    const QString nazwa = QString::fromStdString(jezyk).toLower();
    const auto it = inne.find(nazwa.toStdString());
    if (it != inne.end())
        return it->second;
    for (int j = QLocale::AnyLanguage + 1; j <= QLocale::LastLanguage; ++j) {
        const auto l = QLocale::Language(j);
        if (QLocale::languageToString(l).compare(nazwa, Qt::CaseInsensitive) == 0)
            return QLocale(l).name();
    }
    return {};
}

void ustalTlumaczeniaQt()
{
    static std::unique_ptr<QTranslator> tlumacz;
    static QString zainstalowany;
    static bool pierwszy = true;
    if (!QCoreApplication::instance())
        return;
    const QString lokal = lokalQt(language ? language->getName() : std::string("polish"));
    if (!pierwszy && lokal == zainstalowany)
        return;
    pierwszy = false;
    zainstalowany = lokal;
    // Dates, numbers and the file types Qt's dialogs show follow the language
    // as well; a language Qt does not know keeps the system's locale.
    QLocale::setDefault(lokal.isEmpty() ? QLocale::system() : QLocale(lokal));
    if (tlumacz) {
        QCoreApplication::removeTranslator(tlumacz.get());
        tlumacz.reset();
    }
    if (lokal.isEmpty())
        return;
    // "qt_<locale>" gathers the translations of every Qt module; a language
    // Qt has none for keeps Qt's English texts.
    auto nowy = std::make_unique<QTranslator>();
    if (nowy->load(QLocale(lokal), QStringLiteral("qt"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(nowy.get()))
        tlumacz = std::move(nowy);
}
