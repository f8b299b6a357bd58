#!/usr/bin/python3
"""Holds a switch down on a compose screen in manual scanning while an AT-SPI client listens to
the keys, as a screen reader does: the accessibility bridge then hands every key event on without
its time. Each hold must be one action. Run inside a D-Bus session with the accessibility bus
started, on an X display."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import ascolto

ATTESA_MS = 60000
QUIETE_MS = 800

# Each hold, then the only object the highlight may land on during it. "coppie": after half a
# second the key repeats as release and press pairs that the toolkit does not flag (so a busy
# machine passes plain X auto-repeat on); "ripetuto": the X server repeats the held key itself.
TENUTE = [
    ("space", "coppie", "Il cane"),  # one step, to the subject
    ("Return", "coppie", "abbaia"),  # the subject placed, on to the predicate
    ("Return", "ripetuto", "avanti"),  # the predicate placed: "avanti" lit
]

errori = []
ciclo = GLib.MainLoop()
passo = -1


def su_tasto(_evento):
    # Listening is enough: the bridge asks the registry about every key, and waits.
    return False


def tieni(tasto, come):
    subprocess.run(["xdotool", "keydown", tasto], check=True)
    if come == "coppie":
        time.sleep(0.5)
        fine = time.monotonic() + 2.5
        while time.monotonic() < fine:
            subprocess.run(["xdotool", "keyup", tasto, "keydown", tasto], check=True)
            time.sleep(0.04)
    else:
        time.sleep(3)
    subprocess.run(["xdotool", "keyup", tasto], check=True)


def avanza():
    global passo
    nomi = fuochi.nomi()
    if passo < 0:
        if nomi[-1:] != ["abbaia"]:
            return
    else:
        tasto, come, atteso = TENUTE[passo]
        if nomi != [atteso]:
            errori.append("%s tenuto (%s): %d scelte evidenziate %r, attesa %r"
                          % (tasto, come, len(nomi), nomi[:8], atteso))
            ciclo.quit()
            return
    passo += 1
    if passo == len(TENUTE):
        ciclo.quit()
        return
    fuochi.oggetti.clear()
    # The last hold moved nothing yet: the check waits for the quiet after the next focus event,
    # or for the time to run out.
    tieni(*TENUTE[passo][:2])


def scaduto():
    errori.append("tempo scaduto alla tenuta %d" % passo)
    ciclo.quit()


fuochi = ascolto.Fuochi(QUIETE_MS, avanza)


def main():
    pyatspi.Registry.registerKeystrokeListener(
        su_tasto, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
        preemptive=False)
    if not ascolto.esegui(sys.argv[1], ciclo, ATTESA_MS, scaduto):
        return 1
    for e in errori:
        print("ERRORE:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
