#include "ripetizionerilevabile.h"

#include <QGuiApplication>
#include <cstdlib>

// The XKB header names a struct member `explicit`, a keyword in C++; clang warns of the macro
// that hides the keyword, which is here the point.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif

bool chiediRipetizioneRilevabile()
{
    // The offscreen platform also answers as an X11 application when a display is set: only the
    // X11 platform itself takes its keys from the server.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connessione = x11 ? x11->connection() : nullptr;
    if (!connessione)
        return false;
    // XKB requests need the extension taken up on the connection; Qt has done so for its keyboard
    // map, and taking it up again changes nothing.
    std::free(xcb_xkb_use_extension_reply(
        connessione,
        xcb_xkb_use_extension(connessione, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    const uint32_t rilevabile = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const xcb_xkb_per_client_flags_cookie_t richiesta = xcb_xkb_per_client_flags(
        connessione, XCB_XKB_ID_USE_CORE_KBD, rilevabile, rilevabile, 0, 0, 0);
    xcb_generic_error_t *errore = nullptr;
    xcb_xkb_per_client_flags_reply_t *risposta =
        xcb_xkb_per_client_flags_reply(connessione, richiesta, &errore);
    const bool fatto = risposta && (risposta->value & rilevabile);
    std::free(risposta);
    std::free(errore);
    return fatto;
}
