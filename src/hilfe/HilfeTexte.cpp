/*
 * Holds the help pages as one table of string literals and turns a page into text for a label. The
 * table's index is the only link between a page and its tab, so the entries must stay in the order
 * in which THilfeFenster adds its titles. TAVELO_VERSION is joined to the last page by literal
 * concatenation, so it has to be a string literal, and the build stops when it is undefined. The
 * header must come first: its extern declaration gives the const table external linkage, which
 * const alone at namespace scope would not.
 */
#include "HilfeTexte.h"

#ifndef TAVELO_VERSION
#error "TAVELO_VERSION must name the version of the build"
#endif

namespace tavelo {

// A paragraph is one line; the label wraps it at word boundaries. Each page must fit the
// label of the help window (532 x 333 pixels at the window's 11-pixel font) without
// scrolling; the GUI tests check this.
const std::array<const char*, HilfeSeiten> HilfeTexte = {
    // 0: Regeln
    "Rechts liegen alle Steine eines vollständigen Satzes, links ein Zahlenfeld, auf das du "
    "sie alle legen sollst. Wie du einen Stein legst, steht auf der Seite „Bedienung“.\r"
    "\r"
    "Ein Stein darf waagrecht oder senkrecht nur dort liegen, wo die Augenzahlen seiner "
    "beiden Hälften mit den Zahlen darunter übereinstimmen. Die Zahlen sind normalerweise "
    "bei jedem Start anders angeordnet.\r"
    "\r"
    "Am Anfang ist es leicht. Wenn du aber nicht aufpasst, bleibt bald ein einzelnes Loch, in "
    "das kein Stein passt, oder ein Feldpaar, dessen Stein schon woanders liegt.\r"
    "\r"
    "Es gibt Hilfen: Du kannst Steine zurücknehmen, dir zeigen lassen, wo Steine mit "
    "bestimmten Augen noch passen, und zu einer früheren Stellung zurückkehren, siehe "
    "„Hilfestellungen“.\r"
    "\r"
    "Wenn alle Steine auf dem Feld liegen, zeigt dir das Spiel, wie oft du die Hilfen benutzt "
    "hast – je seltener, desto besser. Oft gibt es mehrere richtige Lösungen, immer aber "
    "mindestens eine.\r"
    "\r"
    "Du kannst Aufgaben speichern und wieder laden und mit mehr oder weniger Steinen spielen, "
    "siehe „Starten, Laden, Speichern“.",

    // 1: Bedienung
    "Bewegst du den Mauszeiger ohne gedrückte Maustaste über das Zahlenfeld, wandert ein "
    "weißer Rahmen in der Größe eines Steins mit.\r"
    "\r"
    "Die rechte Maustaste dreht den Rahmen um die Zahl unter dem Zeiger in die nächste freie "
    "Lage: rechts, oben, links, unten. Verlässt der Zeiger das Feld, verschwindet der Rahmen; "
    "kommt er von der Seite zurück, liegt er waagrecht, von oben oder unten senkrecht.\r"
    "\r"
    "Mit der linken Maustaste nimmst du den Stein, der zu den Zahlen im Rahmen passt, aus dem "
    "Vorrat und legst ihn auf das Zahlenfeld. Liegt dieser Stein schon an einer anderen "
    "Stelle des Feldes, passiert nichts; mit einem Doppelklick holst du ihn dann von dort an "
    "die neue Stelle.\r"
    "\r"
    "Mit der rechten Maustaste legst du einen Stein vom Zahlenfeld zurück in den Vorrat.\r"
    "\r"
    "Mit „Strg“ und der linken Maustaste auf den Rahmen merkst du dir, dass auf den beiden "
    "umrahmten Zahlen kein Stein liegt: Ein kurzer Strich quer über der Linie zeigt es an, ein "
    "zweiter Klick nimmt ihn weg. Die Striche sind nur Notizen.\r"
    "\r"
    "Tasten: Pfeile bewegen den Rahmen, Leertaste dreht ihn, Eingabe legt, Umschalt+Eingabe "
    "versetzt, Rücktaste nimmt den Stein am Rahmen zurück, ? zeigt, wo der umrahmte Stein "
    "passt, M setzt oder nimmt den Strich. Im Menü „Zug“: „Rückgängig“ (Strg+Z) nimmt "
    "einen Zug zurück, „Wiederherstellen“ (Strg+Y) macht ihn wieder, „Tipp“ (Strg+T). "
    "Strg+N/O/S/P/Q, F1: Neue Aufgabe, Laden, Speichern, Drucken, Ende, Regeln. Esc nimmt Gelb und "
    "Tipp weg und schließt Hilfe und "
    "Lösung. Weitere Hilfen: "
    "„Hilfestellungen“. Ein Bildschirmleser (Orca) liest die Zellen („C4: 3, frei“), bei jedem "
    "Pfeil den Rahmen, Tipp und Ergebnis.",

    // 2: Hilfestellungen
    "Jede dieser Hilfen wird gezählt, und am Ende siehst du, wie oft du sie gebraucht hast. "
    "Je weniger Hilfen du brauchst, desto besser ist deine Leistung.\r"
    "\r"
    "Steine zurücknehmen und versetzen, Züge rückgängig machen: siehe „Bedienung“.\r"
    "\r"
    "Wo passt ein Stein noch? Klicke mit der linken Maustaste auf den Stein: Überall, wo er "
    "noch passt, werden die Zahlen gelb.\r"
    "\r"
    "Wo steht eine Zahl? Wähle im Menü „Spiel“ den Punkt „Felder zeigen mit“ und dann die "
    "Zahl, oder drücke die Ziffer zusammen mit der Taste „Strg“. Ein Klick in das grüne "
    "Fenster oder Esc nimmt das Gelb weg.\r"
    "\r"
    "Zwischenstand merken: Mit „Ablegen“ im Menü „Spiel“ merkst du dir die erreichte "
    "Stellung, um ein paar Züge auszuprobieren; mit „Holen“ kehrst du zu ihr zurück. Das "
    "geht auch mit „Strg“ und „A“ und mit „Strg“ und „H“.\r"
    "\r"
    "Tipp: „Tipp“ (Strg+T) nennt unten im Fenster den nächsten Schritt: Sein Platz wird "
    "dunkelblau, der Grund lila; bei einer Kette ist der versuchte Platz weiß umrandet, die "
    "folgenden Steine hängen zusammen, die Zelle ohne Stein wird rot. Fällt ein Platz weg, "
    "markiert ihn „M“. B3 heißt Spalte B, Zeile 3, wie am Rand; „Koordinaten zeigen“ im Menü "
    "„Zug“ zeigt sie immer.\r"
    "\r"
    "Lösung zeigen: Mit „Lösung zeigen“ im Menü „Spiel“ erscheint die Lösung rechts, wo der "
    "Vorrat war. Sie kann von deiner abweichen, denn oft gibt es mehrere. Danach kannst du "
    "diese Aufgabe nicht weiterspielen und musst eine neue wählen, siehe „Starten, Laden, "
    "Speichern“.",

    // 3: Starten, Laden, Speichern
    "Beim Start legt das Spiel ein neues Zahlenfeld für einen Satz der Größe 6 aus. Nennst "
    "du beim Aufruf eine Tavelo-Datei („tavelo-allein DATEI“), beginnt es mit deren "
    "Aufgabe.\r"
    "\r"
    "Im Menü „Spiel“ wählst du mit „Neues Spiel mit“ eine andere Größe von 1 bis 9; sie ist "
    "die höchste Augenzahl. Größe 1 (sehr leicht) hat 3 Steine, Größe 9 (die größte hier) "
    "hat 55 Steine. „Aufgabe wiederholen“ legt dasselbe Zahlenfeld noch einmal vor, "
    "„Neue Aufgabe“ ein anderes derselben Größe.\r"
    "\r"
    "Eine Aufgabe, die dir gefällt, kannst du mit „Speichern in Datei“ samt den schon "
    "gelegten Steinen in einer Datei speichern und später mit „Laden aus Datei“ wieder laden. "
    "Der Dateidialog öffnet sich dort, wo du zuletzt eine Datei gewählt hast. Ist sie keine "
    "Tavelo-Datei, sagt eine Meldung, warum.\r"
    "\r"
    "„Aufgabe kopieren“ (Strg+C) legt die Aufgabe als Code in die Zwischenablage: Größe, "
    "Doppelpunkt, die Zahlen Spalte für Spalte, etwa „6:0132…“. Andere Programme dieses "
    "Rätsels lesen ihn auch. „Aufgabe einfügen“ (Strg+V) spielt einen Code oder kopierten "
    "Dateitext; beim Programmstart geht der Code statt einer Datei.\r"
    "\r"
    "„Aufgabe des Tages“ gibt allen am selben Tag dieselbe Aufgabe der gewählten Größe und "
    "Schwierigkeit. Beim Beenden merkt sich das Spiel eine offene Aufgabe samt Steinen, "
    "Zählern, Zeit und Zügen; „Letztes Spiel fortsetzen“ holt sie genau so zurück.\r"
    "\r"
    "Für jede Größe liegt dem Programm ein gespeichertes Spiel bei, „EINS.TVL“ bis "
    "„NEUN.TVL“. Diese neun Aufgaben haben jeweils nur eine einzige Lösung.",

    // 4: Menü "Spiel"
    "Neue Aufgabe: Ein neues, leeres Zahlenfeld erscheint; die Größe bleibt gleich.\r"
    "Neues Spiel mit ...: Ein neues Spiel der Größe 1 bis 9 (höchste Augenzahl).\r"
    "Schwierigkeit: „Zufällig“ wie bisher; „Leicht“, „Mittel“, „Schwer“, „Sehr schwer“: genau "
    "eine Lösung, die sich ohne Raten finden lässt; beginnt gleich eine Aufgabe, gilt auch beim "
    "nächsten Start (grau: in dieser "
    "Größe nicht zu haben, dann gilt die höchste, die sie hat).\r"
    "Aufgabe des Tages: Heute für alle dieselbe Aufgabe dieser Größe und Schwierigkeit.\r"
    "Aufgabe wiederholen: Alle Steine gehen vom Zahlenfeld zurück in den Vorrat.\r"
    "Letztes Spiel fortsetzen: Das offene Spiel vom Beenden oder vor einer neuen Aufgabe, wie "
    "es war (von zwei Fenstern erst das neuere).\r"
    "\r"
    "Laden aus Datei ...: Ein gespeichertes Spiel wird gespielt.\r"
    "Speichern in Datei ...: Zahlenfeld, Größe und gelegte Steine in eine Datei (Endung „.TVL“).\r"
    "Aufgabe kopieren: Die Aufgabe als einzeiliger Code in die Zwischenablage.\r"
    "Aufgabe einfügen: Die Aufgabe eines Codes aus der Zwischenablage wird gespielt.\r"
    "Drucken ...: Das Zahlenfeld auf Papier oder als PDF.\r"
    "\r"
    "Ablegen: Die erreichte Zwischenstellung wird gemerkt.\r"
    "Holen: Die mit „Ablegen“ gemerkte Stellung wird wiederhergestellt.\r"
    "Felder zeigen mit ...: Die Zahl, die du im Untermenü wählst, wird überall gelb.\r"
    "Lösung zeigen: Das gelöste Feld statt des Vorrats; das Spiel ist beendet.\r"
    "Kontrastreiche Farben: Weiße Ziffern auf Schwarz, bleibt für den nächsten Start.\r"
    "\r"
    "Statistik ...: Aufgaben, Zeiten, Hilfen, die letzten 50 als Kurve; alle Fenster zählen mit.\r"
    "Ende: Das Programm wird beendet.",

    // 5: Information
    "Version: " TAVELO_VERSION
    "\r"
    "Autor: Das Tavelo-Team\r"
    "EMail: tavelo-team@example.org\r"
    "\r"
    "© Das Tavelo-Team. Alle Rechte vorbehalten.",
};

// Builds a new string on each call and leaves the table as it is, so a caller may keep or change
// the result. THilfeFenster calls it in three places: with 0 while it is being constructed, with
// an index it has already checked in SeiteZeigen, and with the tab bar's current index, unchecked,
// in TabControlChange. The last one relies on the range check here, because QTabBar reports -1
// when no tab is current. A page added to the table needs a larger HilfeSeiten and a further tab
// title as well, or it cannot be reached by a tab.
QString HilfeSeitenText(int seite) {
    // The check has to come before the table is read, since operator[] of std::array does not test
    // its index and a negative int would be converted to a huge unsigned one. With HilfeSeiten at
    // 6, the indexes 0 and 5 pass, while -1 and 6 return a null QString, which a label shows as no
    // text.
    if (seite < 0 || seite >= HilfeSeiten) return {};
    // The umlauts, the German quotation marks and the dash take two or three bytes each in the
    // literals, so the bytes must be decoded as UTF-8; read as Latin-1, each of them would become
    // several wrong characters. The length comes from the terminating zero, so a page must not
    // contain a zero byte. An entry left out at the end of the table would be a null pointer,
    // which fromUtf8 turns into an empty string. The decoded text is a copy, which the replacement
    // below can change in place.
    QString text = QString::fromUtf8(HilfeTexte[seite]);
    // One character replaces one character, so the length stays the same and two carriage returns
    // in a row become the empty line between paragraphs. The page with index 5 has four of them
    // and so gives five lines, the fourth one empty. A page stored with a carriage return and a
    // line feed at each line end would show every break twice, which is why the literals use the
    // carriage return alone.
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

}  // namespace tavelo
