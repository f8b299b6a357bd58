#pragma once
// A key held down on X11 repeats, by default, as release and press pairs that the toolkit tells
// from real ones only by looking ahead in its event queue, and on a busy machine the press is
// often not there yet: a held switch then reads as many presses and releases. Asked once at
// start, XKB's detectable auto-repeat makes the server send a held key as presses only, with one
// release when it goes up. The toolkit does not flag those presses as repeats; the key sinks
// drop them (KeySink).

// Asks it for the program's connection to the X server; false where the platform is not X11
// (offscreen, Wayland) or the server refuses. Needs the QGuiApplication.
bool chiediRipetizioneRilevabile();
