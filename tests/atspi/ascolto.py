"""What the checks on the accessibility tree share: the program under test started on its own,
and the objects it reports as focused followed over AT-SPI, as a screen reader follows them."""

import subprocess

import pyatspi
from gi.repository import GLib

NOME_PROGRAMMA = "lessivo-prova-atspi"


def del_programma(obj):
    try:
        return obj.getApplication().name == NOME_PROGRAMMA
    except Exception:  # an object gone meanwhile
        return False


class Fuochi:
    """Every object of the program reported as focused, as (name, role) in order. Once the last
    one has stood for `quiete_ms`, `alla_quiete` is called: what a screen reader presents is the
    last focused object."""

    def __init__(self, quiete_ms, alla_quiete):
        self.oggetti = []
        self._quiete_ms = quiete_ms
        self._alla_quiete = alla_quiete
        self._attesa = None
        pyatspi.Registry.registerEventListener(self._su_fuoco, "object:state-changed:focused")

    def nomi(self):
        """The names of the objects focused, those that have one."""
        return [nome for nome, _ in self.oggetti if nome]

    def _su_fuoco(self, evento):
        if not evento.detail1 or not del_programma(evento.source):
            return
        self.oggetti.append((evento.source.name, evento.source.getRole()))
        if self._attesa is not None:
            GLib.source_remove(self._attesa)
        self._attesa = GLib.timeout_add(self._quiete_ms, self._quiete)

    def _quiete(self):
        self._attesa = None
        self._alla_quiete()
        return False


def esegui(programma, ciclo, attesa_ms, scaduto, dopo=None, argomenti=()):
    """Starts `programma` with `argomenti`, waits for its "pronto", runs `ciclo` until it quits or
    `attesa_ms` run out (then `scaduto` is called and must quit it), calls `dopo` while the
    program still runs, and ends the program. False when it did not start."""
    processo = subprocess.Popen([programma, *argomenti], stdout=subprocess.PIPE, text=True)
    try:
        if processo.stdout.readline().strip() != "pronto":
            print("il programma non si è avviato")
            return False

        def tempo_scaduto():
            scaduto()
            return False

        GLib.timeout_add(attesa_ms, tempo_scaduto)
        ciclo.run()
        if dopo is not None:
            dopo()
        return True
    finally:
        processo.kill()
        processo.wait(10)
