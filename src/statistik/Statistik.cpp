#include "Statistik.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "Ablage.h"

namespace tavelo {

namespace {

const QString Formatname = QStringLiteral("tavelo-statistik");
// A file with 9 x 4 full entries stays far below this; anything longer is no statistics file.
constexpr qint64 Dateigrenze = 256 * 1024;

using Tabelle =
    std::array<std::array<StatistikEintrag, Statistik::Stufen>, Statistik::HoechsteGroesse>;

// A whole number within [0, hoechstens]; JSON numbers are doubles, so fractions and anything
// beyond 2^53 are refused.
std::optional<std::int64_t> Ganz(const QJsonValue& v, std::int64_t hoechstens) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= 0) || d > static_cast<double>(hoechstens) ||
        d != static_cast<double>(static_cast<std::int64_t>(d)))
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

constexpr std::int64_t GroessteZahl = std::int64_t{1} << 53;

// One entry of the file into `tabelle`; false when anything in it is out of place.
bool EintragLesen(const QJsonValue& wert, Tabelle& tabelle) {
    if (!wert.isObject()) return false;
    const QJsonObject o = wert.toObject();
    const auto groesse = Ganz(o.value(QStringLiteral("groesse")), Statistik::HoechsteGroesse);
    const auto stufe = Ganz(o.value(QStringLiteral("stufe")), Statistik::Stufen - 1);
    const auto begonnen = Ganz(o.value(QStringLiteral("begonnen")), INT32_MAX);
    const auto geloest = Ganz(o.value(QStringLiteral("geloest")), INT32_MAX);
    const auto ohneHilfe = Ganz(o.value(QStringLiteral("ohneHilfe")), INT32_MAX);
    if (!groesse || *groesse < 1 || !stufe || !begonnen || !geloest || !ohneHilfe) return false;
    if (*geloest > *begonnen || *ohneHilfe > *geloest) return false;
    StatistikEintrag e;
    e.begonnen = static_cast<int>(*begonnen);
    e.geloest = static_cast<int>(*geloest);
    e.ohneHilfe = static_cast<int>(*ohneHilfe);
    const QJsonValue best = o.value(QStringLiteral("bestzeit"));
    const QJsonValue wenigste = o.value(QStringLiteral("wenigsteHilfen"));
    // Present exactly when something was solved.
    if (best.isUndefined() != (e.geloest == 0) || wenigste.isUndefined() != (e.geloest == 0))
        return false;
    if (e.geloest > 0) {
        const auto b = Ganz(best, GroessteZahl);
        const auto w = Ganz(wenigste, INT32_MAX);
        if (!b || !w) return false;
        e.bestzeit = *b;
        e.wenigsteHilfen = static_cast<int>(*w);
    }
    const QJsonValue zeiten = o.value(QStringLiteral("zeiten"));
    if (!zeiten.isArray()) return false;
    const QJsonArray z = zeiten.toArray();
    if (z.size() > StatistikEintrag::HoechstZeiten || z.size() > e.geloest) return false;
    for (const QJsonValue& t : z) {
        const auto ms = Ganz(t, GroessteZahl);
        if (!ms || (e.bestzeit && *ms < *e.bestzeit)) return false;
        e.zeiten.push_back(*ms);
    }
    StatistikEintrag& ziel = tabelle[*groesse - 1][*stufe];
    if (ziel.begonnen != 0) return false;  // the same size and grade twice
    ziel = std::move(e);
    return true;
}

// The entries of a file's text; nullopt when it is no statistics file of ours or is damaged.
// `neuer` tells that the header names a version above ours: any number, a fraction or one far
// beyond every integer type included, as a later version may number itself.
std::optional<Tabelle> Lesen(const QByteArray& text, bool& neuer) {
    neuer = false;
    QJsonParseError fehler{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &fehler);
    if (fehler.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != Formatname) return std::nullopt;
    const QJsonValue version = o.value(QStringLiteral("version"));
    neuer = version.isDouble() && version.toDouble() > Statistik::Version;
    if (!neuer && Ganz(version, Statistik::Version) != Statistik::Version) return std::nullopt;
    const QJsonValue liste = o.value(QStringLiteral("eintraege"));
    if (!liste.isArray()) return std::nullopt;
    Tabelle t{};
    for (const QJsonValue& e : liste.toArray())
        if (!EintragLesen(e, t)) return std::nullopt;
    return t;
}

}  // namespace

std::optional<std::int64_t> StatistikEintrag::Median() const {
    if (zeiten.empty()) return std::nullopt;
    std::vector<std::int64_t> s = zeiten;
    std::sort(s.begin(), s.end());
    const std::size_t m = s.size() / 2;
    return s.size() % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

QByteArray StatistikAlsJson(const Tabelle& eintraege) {
    QJsonArray liste;
    for (int g = 1; g <= Statistik::HoechsteGroesse; ++g)
        for (int s = 0; s < Statistik::Stufen; ++s) {
            const StatistikEintrag& e = eintraege[g - 1][s];
            if (e.begonnen == 0) continue;
            QJsonObject o{{QStringLiteral("groesse"), g},
                          {QStringLiteral("stufe"), s},
                          {QStringLiteral("begonnen"), e.begonnen},
                          {QStringLiteral("geloest"), e.geloest},
                          {QStringLiteral("ohneHilfe"), e.ohneHilfe}};
            if (e.bestzeit) o.insert(QStringLiteral("bestzeit"), static_cast<qint64>(*e.bestzeit));
            if (e.wenigsteHilfen) o.insert(QStringLiteral("wenigsteHilfen"), *e.wenigsteHilfen);
            QJsonArray zeiten;
            for (std::int64_t t : e.zeiten) zeiten.append(static_cast<qint64>(t));
            o.insert(QStringLiteral("zeiten"), zeiten);
            liste.append(o);
        }
    const QJsonObject doc{{QStringLiteral("format"), Formatname},
                          {QStringLiteral("version"), Statistik::Version},
                          {QStringLiteral("eintraege"), liste}};
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

Statistik::Statistik(QString pfad) : pfad_(std::move(pfad)) {}

Statistik::~Statistik() { Nachholen(); }

void Statistik::Nachholen() {
    aufschieben_ = false;
    if (offen_) Speichern();
}

QString Statistik::StandardPfad() { return DatenDatei(StatistikName); }

Statistik::Zustand Statistik::Laden() {
    eintraege_ = {};
    laufend_ = {};
    beiseite_.clear();
    // Something that is no plain file at the path (a folder, a FIFO) is not read: it is not
    // ours to set aside, and every write would fail on it.
    if (const QFileInfo info(pfad_); info.exists() && !info.isFile())
        return zustand_ = Zustand::KeineDatei;
    QByteArray text;
    bool zuGross = false;
    if (!BegrenztLesen(pfad_, Dateigrenze, text, zuGross)) return zustand_ = Zustand::Neu;
    bool neuer = false;
    const std::optional<Tabelle> t = zuGross ? std::nullopt : Lesen(text, neuer);
    if (neuer) {
        // A later version keeps this layout or changes it; either way this one must not write
        // over what it cannot fully know. What reads as this version's layout is shown.
        if (t) eintraege_ = *t;
        return zustand_ = Zustand::NeuereVersion;
    }
    if (t) {
        eintraege_ = *t;
        return zustand_ = Zustand::Geladen;
    }
    beiseite_ = BeiseiteLegen(pfad_);
    return zustand_ = beiseite_.isEmpty() ? Zustand::Unbeschreibbar : Zustand::Beiseitegelegt;
}

QString Statistik::Meldung() const {
    switch (zustand_) {
        case Zustand::Neu:
        case Zustand::Geladen: return {};
        case Zustand::Beiseitegelegt:
            return QStringLiteral(
                       "Die Datei der Statistik war beschädigt oder stammt nicht von "
                       "Tavelo allein. Sie wurde unter dem Namen „%1“ aufbewahrt; "
                       "die Statistik beginnt neu.")
                .arg(QDir::toNativeSeparators(beiseite_));
        case Zustand::Unbeschreibbar:
            return QStringLiteral(
                       "Die Datei der Statistik „%1“ ist beschädigt und ließ sich "
                       "nicht beiseitelegen. Sie bleibt unverändert; die Statistik "
                       "zählt bis zum Ende des Spiels ohne sie und wird nicht "
                       "gespeichert.")
                .arg(QDir::toNativeSeparators(pfad_));
        case Zustand::KeineDatei:
            return QStringLiteral(
                       "An der Stelle der Datei der Statistik „%1“ steht %2. Die Statistik "
                       "zählt bis zum Ende des Spiels ohne sie und wird nicht gespeichert.")
                .arg(QDir::toNativeSeparators(pfad_),
                     QFileInfo(pfad_).isDir() ? QStringLiteral("ein Ordner")
                                              : QStringLiteral("etwas anderes als eine Datei"));
        case Zustand::NeuereVersion:
            return QStringLiteral(
                "Die Statistik wurde von einer neueren Version von Tavelo "
                "allein geschrieben. Diese Version zeigt sie, zählt bis zum "
                "Ende des Spiels mit, verändert die Datei aber nicht.");
    }
    return {};
}

StatistikEintrag& Statistik::Feld(int groesse, int stufe) {
    return eintraege_[std::clamp(groesse, 1, HoechsteGroesse) - 1]
                     [std::clamp(stufe, 0, Stufen - 1)];
}

const StatistikEintrag& Statistik::Eintrag(int groesse, int stufe) const {
    return eintraege_[std::clamp(groesse, 1, HoechsteGroesse) - 1]
                     [std::clamp(stufe, 0, Stufen - 1)];
}

void Statistik::Begonnen(int groesse, int stufe) {
    StatistikEintrag& e = Feld(groesse, stufe);
    if (e.begonnen < INT32_MAX) ++e.begonnen;
    laufend_ = {groesse, stufe, true};
    Speichern();
}

void Statistik::Fortgesetzt(int groesse, int stufe, bool loesungGesehen) {
    laufend_ = {groesse, stufe, !loesungGesehen};
}

void Statistik::LoesungGezeigt() { laufend_.offen = false; }

void Statistik::Geloest(std::int64_t millisekunden, int hilfen) {
    if (!laufend_.offen) return;
    laufend_.offen = false;
    StatistikEintrag& e = Feld(laufend_.groesse, laufend_.stufe);
    // A resumed game of a file that was later cleared: it counts as begun here.
    if (e.geloest >= e.begonnen) e.begonnen = e.geloest + 1;
    const std::int64_t ms = std::clamp<std::int64_t>(millisekunden, 0, GroessteZahl);
    hilfen = std::max(hilfen, 0);
    ++e.geloest;
    if (hilfen == 0) ++e.ohneHilfe;
    e.bestzeit = e.bestzeit ? std::min(*e.bestzeit, ms) : ms;
    e.wenigsteHilfen = e.wenigsteHilfen ? std::min(*e.wenigsteHilfen, hilfen) : hilfen;
    e.zeiten.push_back(ms);
    if (e.zeiten.size() > StatistikEintrag::HoechstZeiten) e.zeiten.erase(e.zeiten.begin());
    Speichern();
}

void Statistik::Leeren() {
    eintraege_ = {};
    laufend_.offen = false;
    Speichern();
}

void Statistik::Speichern() {
    if (aufschieben_) {
        aufschieben_ = false;
        offen_ = true;
        return;
    }
    offen_ = false;
    if (!Schreibbar() || pfad_.isEmpty()) return;
    gespeichert_ = AtomarSchreiben(pfad_, StatistikAlsJson(eintraege_));
}

}  // namespace tavelo
