#include "Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

#include "Ausschluss.h"
#include "TStein.h"

namespace zugang {

using tavelo::Zelle;

QString ZellName(Zelle z) { return QString(QChar(u'A' + z.x)) + QString::number(z.y + 1); }

namespace {

QString SteinName(int a, int b) {
    return QStringLiteral("Stein %1|%2").arg(std::min(a, b)).arg(std::max(a, b));
}

}  // namespace

QString SteinText(const tavelo::SteinDaten& s) {
    const QString name = SteinName(s.Augen1, s.Augen2);
    if (!s.AufDemFeld()) return name + QStringLiteral(", im Vorrat");
    return name +
           QStringLiteral(", liegt auf %1 und %2")
               .arg(ZellName(s.FeldPos), ZellName(tavelo::ZweiteZelle(s.FeldPos, s.Waagrecht)));
}

QString AuswahlText(const tavelo::Spiel& spiel, const tavelo::AuswahlDaten& r) {
    const Zelle p = r.FeldPos, q = tavelo::ZweiteZelle(p, r.Waagrecht);
    if (!r.Sichtbar || !spiel.ImFeld(p) || !spiel.ImFeld(q))
        return QStringLiteral("Rahmen nicht auf dem Brett");
    const int u = spiel.Zahlen[p.x][p.y], v = spiel.Zahlen[q.x][q.y];
    const QString stein = QStringLiteral("%1|%2").arg(std::min(u, v)).arg(std::max(u, v));
    const bool frei = !spiel.Stein(std::min(u, v), std::max(u, v)).AufDemFeld();
    return QStringLiteral("Rahmen auf %1 und %2: %3 und %4, %5")
        .arg(ZellName(p), ZellName(q))
        .arg(u)
        .arg(v)
        .arg(frei ? QStringLiteral("passt zu ") + stein
                  : QStringLiteral("kein Stein frei für ") + stein);
}

namespace {

// Why the digits were last lit: what the lit cells' texts say.
enum class Warum { Stein, Zahl, Tipp };

class BrettZugang;
class ZelleZugang;
class AuswahlZugang;

// What the board keeps for its accessible objects: a child of the paint box, so it goes with
// it. The cells and the frame are objects without a QObject of their own; they are made when
// first asked for, registered with Qt under an id, and deleted here.
class BrettDaten : public QObject {
public:
    BrettDaten(QWidget* feld, Brettquelle quelle)
        : QObject(feld), feld_(feld), quelle_(std::move(quelle)) {}
    ~BrettDaten() override;

    QWidget* Feld() const { return feld_; }
    const tavelo::Spiel& Spiel() const { return quelle_.spiel; }
    const tavelo::AuswahlDaten& Auswahl() const { return quelle_.auswahl; }
    int G() const { return quelle_.g; }
    Licht LichtAuf(Zelle z) const { return quelle_.licht ? quelle_.licht(z) : Licht::Aus; }
    // Takes note of why the digits are lit after a change that names the highlights: the
    // hint's sentence comes with its own; new highlights that are exactly the cells of the
    // number "Felder zeigen mit" last showed are that number's; other new ones a stone's; the
    // same highlights drawn again (a new layout) keep theirs.
    void Gezeigt(const tavelo::Aenderung& a) {
        if (!a.Marken) return;
        if (!a.TippSatz.empty())
            warum_ = Warum::Tipp;
        else if (*a.Marken != marken_)
            warum_ = ZahlMarken(*a.Marken, a.Menue.Haken) ? Warum::Zahl : Warum::Stein;
        marken_ = *a.Marken;
    }
    // Whether `m` lights every board cell holding `zahl` and nothing else.
    bool ZahlMarken(const tavelo::Zellmarken& m, int zahl) const {
        if (zahl < 0) return false;
        const tavelo::Spiel& s = Spiel();
        for (int x = 0; x < tavelo::GitterSpalten; ++x)
            for (int y = 0; y < tavelo::GitterZeilen; ++y)
                if (m[x][y] != (s.ImFeld({x, y}) && s.Zahlen[x][y] == zahl)) return false;
        return true;
    }

    // Whether z is a cell of the board, and one the frame shows.
    bool ImBrett(Zelle z) const { return Spiel().ImFeld(z); }
    bool InAuswahl(Zelle z) const {
        const tavelo::AuswahlDaten& r = Auswahl();
        return r.Sichtbar && r.HatAnker() &&
               (z == r.FeldPos || z == tavelo::ZweiteZelle(r.FeldPos, r.Waagrecht));
    }

    QString ZellText(Zelle z) const;
    // "3, frei" and so on: the state after the name.
    QString ZellZustand(Zelle z) const;
    // Cell or frame rectangle in global pixels.
    QRect Global(Zelle z, int breite, int hoehe) const;

    // The cell's object, made on first use; nullptr off the board.
    QAccessibleInterface* ZelleObjekt(Zelle z);
    // The cell's object only if it has been made.
    QAccessibleInterface* GemachteZelle(Zelle z) const;
    QAccessibleInterface* AuswahlObjekt();

    // What the last notification left, to tell what changed.
    struct Stand {
        bool sichtbar = false;
        Zelle pos{-1, -1};
        bool waagrecht = true;
        QString text;
    };
    Stand auswahlStand;
    std::array<std::array<QString, tavelo::GitterZeilen>, tavelo::GitterSpalten> zellTexte;

private:
    QWidget* feld_;
    Brettquelle quelle_;
    Warum warum_ = Warum::Stein;
    tavelo::Zellmarken marken_{};
    std::array<std::array<QAccessible::Id, tavelo::GitterZeilen>, tavelo::GitterSpalten> zellen_{};
    QAccessible::Id auswahl_ = 0;
};

// A cell: role cell, the table-cell interface, its name "C4: 3, frei".
// What a cell and the frame share: objects of the board's table without a widget or children
// of their own, whose parent is the board.
class AufDemBrett : public QAccessibleInterface {
public:
    explicit AufDemBrett(BrettDaten& d) : d_(d) {}
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return d_.Feld()->window()->windowHandle(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(d_.Feld());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    BrettDaten& d_;
};

class ZelleZugang : public AufDemBrett, public QAccessibleTableCellInterface {
public:
    ZelleZugang(BrettDaten& d, Zelle z) : AufDemBrett(d), z_(z) {}

    bool isValid() const override { return d_.ImBrett(z_); }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name: return d_.ZellText(z_);
            case QAccessible::Value: return QString::number(d_.Spiel().Zahlen[z_.x][z_.y]);
            case QAccessible::Description: return d_.ZellZustand(z_);
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return d_.Global(z_, 1, 1); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = d_.InAuswahl(z_);
        s.readOnly = true;
        s.invisible = !d_.Feld()->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return d_.InAuswahl(z_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return z_.x; }
    int rowIndex() const override { return z_.y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    Zelle z_;
};

// The selection frame: the focus of the board while it shows, named by what it frames.
class AuswahlZugang : public AufDemBrett {
public:
    explicit AuswahlZugang(BrettDaten& d) : AufDemBrett(d) {}

    bool isValid() const override { return true; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return AuswahlText(d_.Spiel(), d_.Auswahl());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const tavelo::AuswahlDaten& r = d_.Auswahl();
        if (!r.Sichtbar || !r.HatAnker()) return {};
        return d_.Global(r.FeldPos, r.Waagrecht ? 2 : 1, r.Waagrecht ? 1 : 2);
    }
    // A label: what a screen reader speaks of it when it takes the focus is its name.
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const bool sichtbar = d_.Auswahl().Sichtbar && d_.Feld()->isVisible();
        s.invisible = !sichtbar;
        s.focusable = true;
        s.focused = sichtbar && d_.Feld()->window()->isActiveWindow();
        return s;
    }
};

// The paint box: a table with a row for every board row and a column for every board column;
// its children are the cells in reading order, then the frame.
class BrettZugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BrettZugang(QWidget* feld, BrettDaten& d)
        : QAccessibleWidget(feld, QAccessible::Table), d_(d) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Spielbrett");
        if (t == QAccessible::Description)
            return QStringLiteral("%1 Spalten, %2 Zeilen").arg(columnCount()).arg(rowCount());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Zellen() + 1; }
    QAccessibleInterface* child(int i) const override {
        const int n = Zellen();
        if (i < 0 || i > n) return nullptr;
        if (i == n) return d_.AuswahlObjekt();
        return d_.ZelleObjekt({i % columnCount(), i / columnCount()});
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (!kind) return -1;
        if (kind == d_.AuswahlObjekt()) return Zellen();
        if (kind->role() != QAccessible::Cell || kind->parent() != this) return -1;
        auto* zelle = const_cast<QAccessibleInterface*>(kind)->tableCellInterface();
        if (!zelle) return -1;
        return zelle->rowIndex() * columnCount() + zelle->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int g = d_.G();
        if (g <= 0) return nullptr;
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        const tavelo::AuswahlDaten& r = d_.Auswahl();
        if (r.Sichtbar && d_.AuswahlObjekt()->rect().contains(x, y)) return d_.AuswahlObjekt();
        if (p.x() < 0 || p.y() < 0) return nullptr;
        return d_.ZelleObjekt({p.x() / g, p.y() / g});
    }
    QAccessibleInterface* focusChild() const override {
        return d_.Auswahl().Sichtbar ? d_.AuswahlObjekt() : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override {
        return d_.ZelleObjekt({spalte, zeile});
    }
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> l;
        const tavelo::AuswahlDaten& r = d_.Auswahl();
        if (!r.Sichtbar || !r.HatAnker()) return l;
        for (const Zelle z : {r.FeldPos, tavelo::ZweiteZelle(r.FeldPos, r.Waagrecht)})
            if (QAccessibleInterface* c = d_.ZelleObjekt(z)) l.append(c);
        return l;
    }
    QString columnDescription(int spalte) const override { return QString(QChar(u'A' + spalte)); }
    QString rowDescription(int zeile) const override { return QString::number(zeile + 1); }
    int columnCount() const override { return d_.Spiel().Spalten; }
    int rowCount() const override { return d_.Spiel().Zeilen; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The frame is moved by playing, not by the screen reader.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    int Zellen() const { return columnCount() * rowCount(); }
    BrettDaten& d_;
};

BrettDaten::~BrettDaten() {
    for (auto& spalte : zellen_)
        for (QAccessible::Id id : spalte)
            if (id) QAccessible::deleteAccessibleInterface(id);
    if (auswahl_) QAccessible::deleteAccessibleInterface(auswahl_);
}

QAccessibleInterface* BrettDaten::ZelleObjekt(Zelle z) {
    if (!Spiel().ImFeld(z)) return nullptr;
    QAccessible::Id& id = zellen_[z.x][z.y];
    if (!id) {
        id = QAccessible::registerAccessibleInterface(new ZelleZugang(*this, z));
        zellTexte[z.x][z.y] = ZellText(z);
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BrettDaten::GemachteZelle(Zelle z) const {
    if (!Spiel().ImFeld(z) || !zellen_[z.x][z.y]) return nullptr;
    return QAccessible::accessibleInterface(zellen_[z.x][z.y]);
}

QAccessibleInterface* BrettDaten::AuswahlObjekt() {
    if (!auswahl_) auswahl_ = QAccessible::registerAccessibleInterface(new AuswahlZugang(*this));
    return QAccessible::accessibleInterface(auswahl_);
}

QString BrettDaten::ZellText(Zelle z) const {
    return ZellName(z) + QStringLiteral(": ") + ZellZustand(z);
}

QString BrettDaten::ZellZustand(Zelle z) const {
    const tavelo::Spiel& s = Spiel();
    QString t = QString::number(s.Zahlen[z.x][z.y]);
    if (const tavelo::SteinDaten* st = s.Belegung[z.x][z.y])
        t += QStringLiteral(", belegt von ") + SteinName(st->Augen1, st->Augen2);
    else
        t += QStringLiteral(", frei");
    // The pairs this cell is part of that the player marked as holding no stone.
    const std::array<std::pair<Zelle, bool>, 4> paare{
        {{z, true}, {z, false}, {{z.x - 1, z.y}, true}, {{z.x, z.y - 1}, false}}};
    for (const auto& [anker, waagrecht] : paare) {
        if (!s.ImFeld(anker) || !tavelo::AusschlussSichtbar(s, anker, waagrecht)) continue;
        const Zelle andere = anker == z ? tavelo::ZweiteZelle(anker, waagrecht) : anker;
        t += QStringLiteral(", kein Stein mit ") + ZellName(andere);
    }
    switch (LichtAuf(z)) {
        case Licht::Aus: break;
        case Licht::Grund: t += QStringLiteral(", Grund des Tipps"); break;
        case Licht::Ort:
            t += warum_ == Warum::Tipp   ? QStringLiteral(", vom Tipp hervorgehoben")
                 : warum_ == Warum::Zahl ? QStringLiteral(", als Zahl hervorgehoben")
                                         : QStringLiteral(", hier passt der Stein");
            break;
    }
    return t;
}

QRect BrettDaten::Global(Zelle z, int breite, int hoehe) const {
    const int g = G();
    if (g <= 0) return {};
    const QPoint o = feld_->mapToGlobal(QPoint(z.x * g, z.y * g));
    return QRect(o, QSize(breite * g + 1, hoehe * g + 1));
}

// A stone: a button named by its pips and place; pressing it is the click that shows where
// it still fits. A stone in the tray is drawn by the client area and has no shown control of
// its own, so whether it shows comes from the stone.
class SteinZugang : public QAccessibleWidget {
public:
    explicit SteinZugang(TStein* s) : QAccessibleWidget(s, QAccessible::Button) {}

    TStein* Stein() const { return static_cast<TStein*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return SteinText(Stein()->Daten());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool sichtbar = Stein()->Sichtbar() && Stein()->window()->isVisible();
        s.invisible = !sichtbar;
        s.offscreen = !sichtbar;
        s.focusable = false;
        return s;
    }
    // The solution window's stones report nothing and offer nothing.
    QStringList actionNames() const override {
        if (Stein()->Maus().signalsBlocked()) return {};
        return {pressAction()};
    }
    QString localizedActionDescription(const QString& aktion) const override {
        if (aktion == pressAction()) return QStringLiteral("Zeigt, wo der Stein noch passt");
        return QAccessibleWidget::localizedActionDescription(aktion);
    }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction() && Stein()->Sichtbar()) emit Stein()->Maus().Klick({});
    }
};

// What a panel that announces itself keeps: the text it last announced.
class MeldungDaten : public QObject {
public:
    explicit MeldungDaten(QWidget* tafel) : QObject(tafel), tafel_(tafel) {
        tafel->installEventFilter(this);
    }
    QString Text() const {
        QStringList teile;
        for (const QLabel* l : tafel_->findChildren<QLabel*>())
            if (const QString t = l->text().trimmed(); !l->isHidden() && !t.isEmpty()) teile << t;
        return teile.join(QLatin1Char(' '));
    }
    QWidget* Tafel() const { return tafel_; }
    QString gemeldet;

protected:
    // Showing the panel announces it (Qt sends the show to the screen reader itself).
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == tafel_ && e->type() == QEvent::Show) gemeldet = Text();
        return false;
    }

private:
    QWidget* tafel_;
};

// A panel: an alert, named by its text, which screen readers speak when it shows. An alert
// that starts showing is what Orca presents by itself: Qt's AT-SPI bridge turns the show into
// object:state-changed:showing, while it sends nothing at all for QAccessible::Alert events,
// and Orca speaks a name change only for the object that has the focus, which a panel never
// has.
class MeldungZugang : public QAccessibleWidget {
public:
    MeldungZugang(QWidget* w, const MeldungDaten& d)
        : QAccessibleWidget(w, QAccessible::AlertMessage), d_(d) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return d_.Text();
        return QAccessibleWidget::text(t);
    }

private:
    const MeldungDaten& d_;
};

// The helper of type T that `o` holds; these helpers have no meta-object of their own.
// The name a plain surface is read by; kept beside it rather than set with setAccessibleName,
// which makes the surface's accessible object at once even with no screen reader asking.
class NameDaten : public QObject {
public:
    NameDaten(QWidget* w, QString name) : QObject(w), name(std::move(name)) {}
    const QString name;
};

class BenanntZugang : public QAccessibleWidget {
public:
    BenanntZugang(QWidget* w, const NameDaten& d) : QAccessibleWidget(w), d_(d) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return d_.name;
        return QAccessibleWidget::text(t);
    }

private:
    const NameDaten& d_;
};

template <class T>
T* Eigenes(QObject* o) {
    for (QObject* k : o->children())
        if (auto* t = dynamic_cast<T*>(k)) return t;
    return nullptr;
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* o) {
    // Asked once for every class up the object's hierarchy: answered for the object's own.
    if (!o || !o->isWidgetType() || klasse != QLatin1String(o->metaObject()->className()))
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (auto* s = qobject_cast<TStein*>(w)) return new SteinZugang(s);
    if (auto* d = Eigenes<BrettDaten>(w)) return new BrettZugang(w, *d);
    if (auto* d = Eigenes<MeldungDaten>(w)) return new MeldungZugang(w, *d);
    if (auto* d = Eigenes<NameDaten>(w)) return new BenanntZugang(w, *d);
    return nullptr;
}

void Melden(QAccessibleInterface* i, QAccessible::Event art) {
    if (!i) return;
    QAccessibleEvent e(i, art);
    QAccessible::updateAccessibility(&e);
}

}  // namespace

void Einrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void BrettAnmelden(QWidget* feld, Brettquelle quelle) {
    new BrettDaten(feld, std::move(quelle));
    // The surfaces around it: the board frame, and the client area it lies on with the tray.
    if (QWidget* rand = feld->parentWidget()) {
        new NameDaten(rand, QStringLiteral("Brettrand"));
        if (QWidget* flaeche = rand->parentWidget())
            new NameDaten(flaeche, QStringLiteral("Spielfläche"));
    }
}

void MeldungAnmelden(QWidget* tafel) { new MeldungDaten(tafel); }

void Gezeigt(QWidget* feld, const tavelo::Aenderung& a) {
    auto* d = Eigenes<BrettDaten>(feld);
    if (!d) return;
    d->Gezeigt(a);
    if (!QAccessible::isActive()) return;
    // A task start may change the board's size, and so its children.
    if (a.Auslegen) Melden(QAccessible::queryAccessibleInterface(feld), QAccessible::ObjectReorder);

    // The frame: a move, turn or appearance is a move of the focus; a new text in place is a
    // name change, which screen readers speak for the focus.
    const tavelo::AuswahlDaten& r = d->Auswahl();
    BrettDaten::Stand neu{r.Sichtbar, r.FeldPos, r.Waagrecht, AuswahlText(d->Spiel(), r)};
    BrettDaten::Stand& alt = d->auswahlStand;
    const bool versetzt =
        neu.sichtbar != alt.sichtbar ||
        (neu.sichtbar && (!(neu.pos == alt.pos) || neu.waagrecht != alt.waagrecht));
    if (versetzt || neu.text != alt.text) {
        QAccessibleInterface* auswahl = d->AuswahlObjekt();
        auto zellen = [](const BrettDaten::Stand& s) {
            std::array<Zelle, 2> z{Zelle{-1, -1}, Zelle{-1, -1}};
            if (s.sichtbar) z = {s.pos, tavelo::ZweiteZelle(s.pos, s.waagrecht)};
            return z;
        };
        for (const Zelle z : zellen(alt)) Melden(d->GemachteZelle(z), QAccessible::SelectionRemove);
        for (const Zelle z : zellen(neu)) Melden(d->GemachteZelle(z), QAccessible::SelectionAdd);
        if (!neu.sichtbar)
            Melden(auswahl, QAccessible::ObjectHide);
        else if (versetzt)
            Melden(auswahl, QAccessible::Focus);
        else
            Melden(auswahl, QAccessible::NameChanged);
        alt = neu;
    }

    // The cells made so far whose text changed.
    const tavelo::Spiel& s = d->Spiel();
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            if (QAccessibleInterface* c = d->GemachteZelle({x, y})) {
                QString text = d->ZellText({x, y});
                if (text == d->zellTexte[x][y]) continue;
                d->zellTexte[x][y] = std::move(text);
                Melden(c, QAccessible::NameChanged);
            }

    // A panel that stayed shown with a new text announces itself again.
    for (QWidget* tafel : feld->window()->findChildren<QWidget*>()) {
        MeldungDaten* m = tafel->isVisible() ? Eigenes<MeldungDaten>(tafel) : nullptr;
        if (!m) continue;
        QString text = m->Text();
        if (text == m->gemeldet) continue;
        m->gemeldet = std::move(text);
        Melden(QAccessible::queryAccessibleInterface(m->Tafel()), QAccessible::ObjectShow);
    }
}

}  // namespace zugang
