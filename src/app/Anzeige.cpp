#include "Anzeige.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdlib>
#include <cstring>

namespace {

// The value of the window-system option `name` ("-platform", "-display") on the command line,
// with one dash or two, as its next argument or after '='; null when not given.
QByteArray Option(int argc, char** argv, const char* name) {
    QByteArray wert;
    for (int i = 1; i < argc; ++i) {
        QByteArray a(argv[i]);
        if (a == "--") break;
        if (!a.startsWith('-')) continue;
        a.remove(0, a.startsWith("--") ? 2 : 1);
        if (a == name && i + 1 < argc)
            wert = argv[++i];
        else if (a.startsWith(QByteArray(name) + '='))
            wert = a.mid(static_cast<qsizetype>(std::strlen(name)) + 1);
    }
    return wert;
}

// Whether a connection to the X display `anzeige` (empty: the default) can be made, through
// libxcb, which the xcb platform plugin links anyway; true when the library cannot be asked,
// so that Qt is left to find out. The Wayland check below works the same way.
bool XErreichbar(const QByteArray& anzeige) {
    void* lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return true;
    using Verbinden = void* (*)(const char*, int*);
    using Fehler = int (*)(void*);
    using Trennen = void (*)(void*);
    const auto verbinden = reinterpret_cast<Verbinden>(dlsym(lib, "xcb_connect"));
    const auto fehler = reinterpret_cast<Fehler>(dlsym(lib, "xcb_connection_has_error"));
    const auto trennen = reinterpret_cast<Trennen>(dlsym(lib, "xcb_disconnect"));
    bool ok = true;
    if (verbinden && fehler && trennen) {
        void* c = verbinden(anzeige.isEmpty() ? nullptr : anzeige.constData(), nullptr);
        ok = c && fehler(c) == 0;
        if (c) trennen(c);
    }
    dlclose(lib);
    return ok;
}

bool WaylandErreichbar() {
    // A relative display name lies in XDG_RUNTIME_DIR; without that folder the library only
    // prints its complaint and fails.
    if (!qgetenv("WAYLAND_DISPLAY").startsWith('/') && qgetenv("XDG_RUNTIME_DIR").isEmpty())
        return false;
    void* lib = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return true;
    using Verbinden = void* (*)(const char*);
    using Trennen = void (*)(void*);
    const auto verbinden = reinterpret_cast<Verbinden>(dlsym(lib, "wl_display_connect"));
    const auto trennen = reinterpret_cast<Trennen>(dlsym(lib, "wl_display_disconnect"));
    bool ok = true;
    if (verbinden && trennen) {
        void* d = verbinden(nullptr);
        ok = d != nullptr;
        if (d) trennen(d);
    }
    dlclose(lib);
    return ok;
}

}  // namespace

QString FensterSystemFehlt(int argc, char** argv) {
    QByteArray liste = Option(argc, argv, "platform");
    if (liste.isEmpty()) liste = qgetenv("QT_QPA_PLATFORM");
    if (liste.isEmpty()) {
        const QByteArray sitzung = qgetenv("XDG_SESSION_TYPE");
        liste = sitzung == "wayland" ? "wayland;xcb" : "xcb";
    }
    QByteArray anzeige = Option(argc, argv, "display");
    if (anzeige.isEmpty()) anzeige = qgetenv("DISPLAY");

    QStringList versucht;
    for (QByteArray name : liste.split(';')) {
        name = name.trimmed();
        if (const qsizetype doppelpunkt = name.indexOf(':'); doppelpunkt >= 0)
            name.truncate(doppelpunkt);  // the plugin's own arguments
        if (name.isEmpty()) continue;
        if (name == "xcb") {
            if (XErreichbar(anzeige)) return {};
            versucht << (anzeige.isEmpty()
                             ? QStringLiteral("keine X-Anzeige angegeben (DISPLAY ist leer)")
                             : QStringLiteral("die X-Anzeige „%1“ ist nicht erreichbar")
                                   .arg(QString::fromLocal8Bit(anzeige)));
        } else if (name.startsWith("wayland")) {
            if (WaylandErreichbar()) return {};
            const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
            versucht << (wayland.isEmpty()
                             ? QStringLiteral("keine Wayland-Anzeige erreichbar (WAYLAND_DISPLAY "
                                              "ist leer)")
                             : QStringLiteral("die Wayland-Anzeige „%1“ ist nicht erreichbar")
                                   .arg(QString::fromLocal8Bit(wayland)));
        } else {
            return {};
        }
    }
    if (versucht.isEmpty()) return {};
    return QStringLiteral(
               "Tavelo allein braucht eine grafische Sitzung (X11 oder Wayland) und findet keine: "
               "%1.\n")
        .arg(versucht.join(QStringLiteral("; ")));
}
