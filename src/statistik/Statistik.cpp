#include "Statistik.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLockFile>

#include "Ablage.h"

namespace tavelo {

namespace {

const QString Formatname = QStringLiteral("tavelo-statistik");
// A file with 9 x 4 full entries stays far below this; anything longer is no statistics file.
constexpr qint64 Dateigrenze = 256 * 1024;

using Tabelle = Statistiktabelle;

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

// Why nothing can be created in `ordner`, in the system's words: the first part of its path
// that exists is no folder, or may not be written.
QString OrdnerFehler(const QString& ordner) {
    QFileInfo teil(ordner);
    while (!teil.exists() && !teil.isRoot() && teil.absoluteFilePath() != teil.absolutePath())
        teil.setFile(teil.absolutePath());
    if (teil.exists() && !teil.isDir()) return qt_error_string(ENOTDIR);
    if (::access(QFile::encodeName(teil.absoluteFilePath()).constData(), W_OK | X_OK) != 0)
        return qt_error_string(errno);
    return QStringLiteral("Die Sperrdatei ließ sich nicht anlegen.");
}

}  // namespace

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

Statistik::~Statistik() {
    if (!gespeichert_) Speichern();
}

QString Statistik::StandardPfad() { return DatenDatei(StatistikName); }

Statistik::Zustand Statistik::Laden() {
    const Zustand z = Einlesen();
    stand_ = eintraege_;
    zuwachs_ = {};
    geleert_ = false;
    spaeterBeiseite_ = false;
    return z;
}

Statistik::Zustand Statistik::Einlesen() {
    eintraege_ = {};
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
            if (spaeterBeiseite_)
                return QStringLiteral(
                           "Die Datei der Statistik wurde seit dem Start beschädigt oder durch "
                           "eine fremde ersetzt. Sie wurde unter dem Namen „%1“ aufbewahrt; die "
                           "Statistik zählt mit "
                           "den zuletzt gelesenen Zahlen weiter.")
                    .arg(QDir::toNativeSeparators(beiseite_));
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

const StatistikEintrag& Statistik::Eintrag(int groesse, int stufe) const {
    return eintraege_[std::clamp(groesse, 1, HoechsteGroesse) - 1]
                     [std::clamp(stufe, 0, Stufen - 1)];
}

void Statistik::Zaehlen(const Ausgang& ausgang) {
    const StatistikEintrag z = zaehlung_.Zuwachs(ausgang);
    if (z == StatistikEintrag{}) return;
    Hinzufuegen(Zaehlung::Zeile(eintraege_, ausgang), z);
    Aufaddieren(Zaehlung::Zeile(zuwachs_, ausgang), z);
    Speichern();
}

void Statistik::Leeren() {
    zaehlung_.Leeren(eintraege_);
    zuwachs_ = {};
    geleert_ = true;
    Speichern();
}

void Statistik::Speichern() {
    if (!Schreibbar() || pfad_.isEmpty()) return;
    gespeichert_ = Schreiben();
    if (gespeichert_) grund_.clear();
}

bool Statistik::Schreiben() {
    const QString ordner = QFileInfo(pfad_).absolutePath();
    if (!QDir().mkpath(ordner)) {
        grund_ = OrdnerFehler(ordner);
        return false;
    }
    QLockFile sperre(pfad_ + QStringLiteral(".lock"));
    sperre.setStaleLockTime(SperreVeraltetMs);
    if (!sperre.tryLock(SperreWartenMs)) {
        grund_ = sperre.error() == QLockFile::LockFailedError
                     ? QStringLiteral("von einem anderen Tavelo-Fenster gesperrt")
                     : OrdnerFehler(ordner);
        return false;
    }

    // What the file holds now, which another instance may have written since this one last
    // read or wrote it.
    Tabelle stand{};
    if (const QFileInfo info(pfad_); info.exists() && !info.isFile()) {
        zustand_ = Zustand::KeineDatei;
        grund_ =
            info.isDir()
                ? QStringLiteral("An der Stelle der Datei steht inzwischen ein Ordner.")
                : QStringLiteral(
                      "An der Stelle der Datei steht inzwischen etwas anderes als eine Datei.");
        return false;
    } else if (info.exists()) {
        QFile datei(pfad_);
        if (!datei.open(QIODevice::ReadOnly)) {
            grund_ = datei.errorString();
            return false;
        }
        const QByteArray text = datei.read(Dateigrenze + 1);
        if (datei.error() != QFileDevice::NoError) {
            grund_ = datei.errorString();
            return false;
        }
        bool neuer = false;
        const std::optional<Tabelle> t =
            text.size() > Dateigrenze ? std::nullopt : Lesen(text, neuer);
        if (neuer) {
            // Shown as far as this version reads it, as at the start, with this run's counts.
            if (t) {
                eintraege_ = *t;
                Zusammenfuehren(eintraege_, zuwachs_);
            }
            zustand_ = Zustand::NeuereVersion;
            grund_ = QStringLiteral(
                "Die Datei stammt inzwischen von einer neueren Version von "
                "Tavelo allein und bleibt unverändert.");
            return false;
        }
        if (t) {
            stand = *t;
        } else {
            // Damaged since: kept aside as at the start, and the counts go on from the table
            // this instance last read or wrote.
            const QString beiseite = BeiseiteLegen(pfad_);
            if (beiseite.isEmpty()) {
                zustand_ = Zustand::Unbeschreibbar;
                grund_ = QStringLiteral(
                    "Die Datei ist inzwischen beschädigt und ließ sich nicht "
                    "beiseitelegen; sie bleibt unverändert.");
                return false;
            }
            beiseite_ = beiseite;
            zustand_ = Zustand::Beiseitegelegt;
            spaeterBeiseite_ = true;
            stand = stand_;
        }
    }
    // Emptied: whatever the file held goes, what was counted since stays.
    if (geleert_) stand = {};
    Zusammenfuehren(stand, zuwachs_);
    if (!AtomarSchreiben(pfad_, StatistikAlsJson(stand), &grund_)) return false;
    stand_ = stand;
    eintraege_ = std::move(stand);
    zuwachs_ = {};
    geleert_ = false;
    return true;
}

}  // namespace tavelo
