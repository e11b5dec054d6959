// Long random sessions of play, driven through the session the way the window drives it, with
// the board's invariants checked after every single event.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>

#include "Auswahl.h"
#include "Generator.h"
#include "Handbretter.h"
#include "Hinweise.h"
#include "Partie.h"
#include "PartieZugang.h"
#include "Spielzug.h"
#include "Tastatur.h"
#include "Verlauf.h"

using namespace tavelo;

namespace {

struct Zaehler {
    int steine = 0, augen = 0, zwischen = 0, rueck = 0;
};

// A session played at random, as the window drives it: pointer positions turned into cells by
// the board's pixel mapping, presses and keys into commands, a layout's cell size told to it.
struct Zufallspiel {
    Partie p;
    Spiel& s;
    Zufall z;  // the events; the session draws the tasks from its own source
    int maxAugen;
    int g = 0;  // cell size of the current layout
    Zaehler vorher;
    int x = 0, y = 0;  // pointer position in paint-box pixels
    int geloest = 0;
    int rueckgaengig = 0;  // undo steps that were carried out
    // The change of the event just run, when it moved a stone, and where that stone was.
    std::optional<Aenderung> letzter;
    ZugArt letzteArt = ZugArt::Keiner;
    std::array<std::array<Zelle, TabellenGroesse>, TabellenGroesse> plaetze{};

    Zufallspiel(int n, std::uint64_t saat)
        : p(Zufall(saat)), s(PartieZugang::Zustand(p)), z(saat + 1), maxAugen(n) {
        Neu(n);
    }

    int Wurf(int n) { return z.Ueber(n); }

    void Neu(int n) {
        if (n == s.MaxAugen)
            p.NeueAufgabe();
        else
            p.NeuesSpielMit(n);
        Auslegen(kGroessen[Wurf(4)]);
        vorher = {};
    }
    void Auslegen(int groesse) {
        g = groesse;
        p.FeldAufSchirm(g > 0);
        p.NeueGroesse();
    }
    static constexpr int kGroessen[4] = {0, 5, 28, 37};

    Paar ZufallsStein() {
        const int a_ = Wurf(s.MaxAugen + 1), b_ = Wurf(s.MaxAugen + 1);
        return {std::min(a_, b_), std::max(a_, b_)};
    }

    // Runs a command that may move a stone and notes what it did.
    Aenderung Zug_(Aenderung (Partie::*befehl)()) {
        return Zug_([&] { return (p.*befehl)(); });
    }
    template <class F>
    Aenderung Zug_(F befehl) {
        for (int a_ = 0; a_ < TabellenGroesse; ++a_)
            for (int b_ = a_; b_ < TabellenGroesse; ++b_) plaetze[a_][b_] = s.Stein(a_, b_).FeldPos;
        const Aenderung a = befehl();
        if (!a.SteinBewegt) return a;
        letzter = a;
        const Paar st = a.SteinBewegt->Stein;
        const bool vorDemZug = plaetze[st.a][st.b].x >= 0;
        const bool nachDemZug = s.Stein(st.a, st.b).AufDemFeld();
        letzteArt = !vorDemZug ? ZugArt::Gelegt : nachDemZug ? ZugArt::Verschoben : ZugArt::Zurueck;
        if (a.Panel == Tafel::Geloest) {
            ++geloest;
            EXPECT_TRUE(s.Fertig);
            EXPECT_TRUE(a.Texte);
            if (!a.Texte) return a;
            EXPECT_EQ(a.Texte->AnzRueck, std::to_string(s.AnzRueck) + " mal Steine korrigiert");
            EXPECT_EQ(a.Texte->AnzSteine, std::to_string(s.AnzSteine) + " mal Steine angezeigt");
            EXPECT_EQ(a.Texte->AusDateiSichtbar, s.AusDatei);
        }
        return a;
    }

    // One event as the window would deliver it; returns its name for the failure message.
    const char* Schritt() {
        letzter.reset();
        letzteArt = ZugArt::Keiner;
        const AuswahlDaten& a = p.Auswahl();
        const int breite = s.Spalten * g + 1, hoehe = s.Zeilen * g + 1;
        switch (Wurf(27)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {  // pointer walk over the paint box
                const int schritt = g > 0 ? g : 3;
                x += Wurf(2 * schritt + 1) - schritt;
                y += Wurf(2 * schritt + 1) - schritt;
                if (Wurf(8) == 0) {  // jump, often onto an edge pixel or outside
                    const int wx[] = {-2 * g - 1, -1, 0, breite - 1, breite, breite + 7};
                    const int wy[] = {-2 * g - 1, -1, 0, hoehe - 1, hoehe, hoehe + 7};
                    x = Wurf(2) ? wx[Wurf(6)] : Wurf(breite + 2 * g + 3) - g - 1;
                    y = Wurf(2) ? wy[Wurf(6)] : Wurf(hoehe + 2 * g + 3) - g - 1;
                }
                const AuswahlBild r = p.ZeigerAufZelle(ZelleUnter(s, g, x, y)).Auswahl;
                if (r.Versetzt && g > 0) {
                    // The frame holds the pointer cell (the last pixel row/column counts as
                    // the last row/column).
                    const Zelle q{std::min(x / g, s.Spalten - 1), std::min(y / g, s.Zeilen - 1)};
                    const Zelle zweite = ZweiteZelle(a.FeldPos, a.Waagrecht);
                    EXPECT_TRUE(a.FeldPos == q || zweite == q) << "pointer cell outside the frame";
                }
                return "pointer over the board";
            }
            case 5: {
                const Rechteck feld{g, g, breite, hoehe};
                if (Wurf(2))
                    p.FeldVerlassen(Wurf(breite + 4 * g + 1), Wurf(hoehe + 4 * g + 1), feld);
                else
                    p.FeldVerlassen(Wurf(800), Wurf(450), Rechteck{g, 20, breite + 2 * g, 0});
                return "leave";
            }
            case 6: p.UeberStein(); return "pointer over a stone";
            case 7: {
                const AuswahlBild vorher_ = AuswahlBildVon(a);
                const int ex = Wurf(2 * g + 5) - 2, ey = Wurf(2 * g + 5) - 2;
                if (Wurf(3) == 0) return "left press on the frame";  // the window calls nothing
                const AuswahlBild r = p.AuswahlDrehenAm(g, ex, ey).Auswahl;
                if (r.Versetzt) {
                    // Turned about the pressed cell: that cell is still framed.
                    const bool zweite = (vorher_.Waagrecht ? ex : ey) / g == 1;
                    const Zelle q =
                        zweite ? ZweiteZelle(vorher_.FeldPos, vorher_.Waagrecht) : vorher_.FeldPos;
                    const Zelle nach = ZweiteZelle(a.FeldPos, a.Waagrecht);
                    EXPECT_TRUE(a.FeldPos == q || nach == q) << "turn lost the pointer cell";
                    EXPECT_FALSE(a.Waagrecht == vorher_.Waagrecht && a.FeldPos == vorher_.FeldPos);
                }
                return "right press on the frame";
            }
            case 8:
            case 9: {  // the player aims the frame at a free solution place
                const Paar st = ZufallsStein();
                const SteinDaten& d = s.Stein(st.a, st.b);
                if (!d.AufDemFeld()) p.AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
                [[fallthrough]];
            }
            case 10: {
                Zug_(&Partie::Legen);
                return "click on the frame";
            }
            case 11: {
                // A double click: press, click, then the second press goes to the frame only
                // when the click left it on the screen.
                Zug_(&Partie::Legen);
                if (a.Sichtbar) Zug_(&Partie::Verschieben);
                return "double click";
            }
            case 12:
            case 13: {
                const Paar st = ZufallsStein();
                const bool lag = s.Stein(st.a, st.b).AufDemFeld(), fertig = s.Fertig;
                if (Wurf(4) == 0) return "left press on a stone";  // the window calls nothing
                Zug_([&] { return p.Zuruecknehmen(st); });
                EXPECT_EQ(letzteArt == ZugArt::Zurueck, lag && !fertig);
                if (letzteArt == ZugArt::Zurueck) {
                    EXPECT_TRUE(a.Sichtbar);
                }
                return "right press on a stone";
            }
            case 14: {
                p.WoPasst(ZufallsStein());
                return "click on a stone";
            }
            case 15: p.ZahlZeigen(Wurf(10)); return "Felder zeigen mit";
            case 16:
                if (Wurf(6) == 0) {
                    Neu(Wurf(2) ? maxAugen : 1 + Wurf(HoechsteAugen));
                    return "new task";
                }
                if (Wurf(3) == 0) {
                    p.Wiederholen();
                    vorher = {};
                    return "repeat task";
                }
                Auslegen(kGroessen[Wurf(4)]);
                return "resize";
            case 17: p.Ablegen(); return "Ablegen";
            case 18: p.Holen(); return "Holen";
            case 19:
            case 20: {
                const Richtung r[] = {Richtung::Links, Richtung::Rechts, Richtung::Hoch,
                                      Richtung::Runter};
                const AuswahlBild vorher_ = AuswahlBildVon(a);
                const AuswahlBild rahmen = p.AuswahlSchieben(r[Wurf(4)]).Auswahl;
                if (rahmen.Versetzt) {
                    EXPECT_TRUE(a.Sichtbar);
                    EXPECT_FALSE(vorher_.Sichtbar && vorher_.FeldPos == a.FeldPos &&
                                 vorher_.Waagrecht == a.Waagrecht);
                }
                return "arrow key";
            }
            case 21:
                if (Wurf(2)) {
                    p.AuswahlDrehen();
                    return "Space";
                }
                Zug_(Wurf(3) == 0 ? &Partie::Verschieben : &Partie::Legen);
                return "Return";
            case 22: {
                Zug_(&Partie::NaechstenZuruecknehmen);
                EXPECT_TRUE(letzteArt == ZugArt::Keiner || letzteArt == ZugArt::Zurueck);
                return "Backspace";
            }
            case 23: {
                rueckgaengig += Zug_(&Partie::Rueckgaengig).SteinBewegt.has_value();
                return "undo";
            }
            case 24: {
                Zug_(&Partie::Wiederherstellen);
                return "redo";
            }
            case 25: {
                // Undo and redo at once: the board is as it was, and both steps were counted.
                const std::string bild = test::Bild(s);
                const int rueck = s.AnzRueck;
                const Aenderung hin = Zug_(&Partie::Rueckgaengig);
                if (!hin.SteinBewegt) return "undo and redo (nothing to undo)";
                const ZugArt hinArt = letzteArt;
                ++rueckgaengig;
                if (hin.Panel == Tafel::Geloest) return "undo that solved the task";
                const Aenderung her = Zug_(&Partie::Wiederherstellen);
                EXPECT_TRUE(her.SteinBewegt);
                if (her.SteinBewegt) {
                    EXPECT_EQ(her.SteinBewegt->Stein, hin.SteinBewegt->Stein);
                }
                EXPECT_EQ(test::Bild(s), bild);
                // A lay and its undo (or a return and its redo) count one, a move both ways.
                const int erwartet = hinArt == ZugArt::Verschoben ? 2 : 1;
                EXPECT_EQ(s.AnzRueck - rueck, erwartet);
                return "undo and redo";
            }
            default:
                if (Wurf(5) != 0) return Schritt();  // rarer: it locks play until a re-lay
                p.LoesungZeigen();
                return "show solution";
        }
    }

    // Empty when every invariant holds, else what is wrong.
    std::string Pruefen() {
        std::ostringstream f;
        std::array<std::array<int, GitterZeilen>, GitterSpalten> zaehl{};
        for (int a_ = 0; a_ < TabellenGroesse; ++a_)
            for (int b_ = a_; b_ < TabellenGroesse; ++b_) {
                const SteinDaten& st = s.Stein(a_, b_);
                if (!st.AufDemFeld()) continue;
                if (b_ > s.MaxAugen) f << "stone " << a_ << b_ << " of no set on the board; ";
                const Zelle p = st.FeldPos, q = ZweiteZelle(p, st.Waagrecht);
                if (!s.ImFeld(p) || !s.ImFeld(q)) {
                    f << "stone " << a_ << b_ << " off the board; ";
                    continue;
                }
                const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
                if (!((u == a_ && v == b_) || (u == b_ && v == a_)))
                    f << "stone " << a_ << b_ << " on numbers " << u << v << "; ";
                if (s.Belegung[p.x][p.y] != &st || s.Belegung[q.x][q.y] != &st)
                    f << "stone " << a_ << b_ << " not in Belegung; ";
                ++zaehl[p.x][p.y];
                ++zaehl[q.x][q.y];
            }
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y)
                if ((s.Belegung[x][y] != nullptr) != (zaehl[x][y] == 1) || zaehl[x][y] > 1)
                    f << "Belegung (" << x << "," << y << ") disagrees with the stones; ";
        const AuswahlDaten& a = p.Auswahl();
        if (a.Sichtbar) {
            const Zelle p = a.FeldPos, q = ZweiteZelle(p, a.Waagrecht);
            if (!s.ImFeld(p) || !s.ImFeld(q))
                f << "visible frame off the board; ";
            else if (s.Belegung[p.x][p.y] || s.Belegung[q.x][q.y])
                f << "visible frame over a stone; ";
        }
        // Solved exactly when every board cell is covered, counted from the stones' own places
        // above rather than by the model's check: a lay (also one by undo or redo) that covers
        // the last free cell reports it and locks play, and no other action does.
        bool voll = true;
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) voll = voll && zaehl[x][y] == 1;
        if (letzter) {
            const bool soll = letzteArt == ZugArt::Gelegt && voll;
            const bool gemeldet = letzter->Panel == Tafel::Geloest;
            if (gemeldet != soll)
                f << (soll ? "board full but not solved; " : "solved with a free cell; ");
            if (gemeldet && !s.Fertig) f << "solved but not locked; ";
        }
        const Zaehler jetzt{s.AnzSteine, s.AnzAugen, s.AnzZwischen, s.AnzRueck};
        if (jetzt.steine < vorher.steine || jetzt.augen < vorher.augen ||
            jetzt.zwischen < vorher.zwischen || jetzt.rueck < vorher.rueck)
            f << "a counter went down; ";
        vorher = jetzt;
        return f.str();
    }
};

}  // namespace

TEST(Zufallsspiel, InvariantsHoldAfterEveryEvent) {
    int geloest = 0, rueckgaengig = 0;
    for (int n : {1, 2, 3, 6, 9})
        for (std::uint64_t saat = 1; saat <= 4; ++saat) {
            Zufallspiel t(n, saat * 1000 + n);
            for (int i = 0; i < 6000; ++i) {
                const char* was = t.Schritt();
                const std::string fehler = t.Pruefen();
                ASSERT_TRUE(fehler.empty()) << "n=" << n << " seed=" << saat << " step " << i
                                            << " (" << was << "): " << fehler;
            }
            geloest += t.geloest;
            rueckgaengig += t.rueckgaengig;
        }
    // The sessions must reach the end of a task, or the completion path went untested.
    EXPECT_GT(geloest, 0);
    EXPECT_GT(rueckgaengig, 0);
}
