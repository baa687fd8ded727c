"""What the accessibility checks share: their own Xvfb display and D-Bus session.

A check calls principal(); it checks that the tools are installed, starts
Xvfb on a free display, and runs the check's own script again with
"--dentro PROGRAM" inside "dbus-run-session" on that display, where the
AT-SPI bus can start. A missing tool ends the check with status 77 and the
line "SKIP   : <check> ferramenta ausente: ...", which CTest counts as a skip.
"""

import os
import shutil
import subprocess
import sys

PULA = 77
LANCADORES_ATSPI = ("/usr/libexec/at-spi-bus-launcher",
                    "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def ausente(nome, o_que):
    print("SKIP   : %s ferramenta ausente: %s" % (nome, o_que))
    sys.exit(PULA)


def _inicia_xvfb(nome):
    """Starts Xvfb on the first free display; returns the process and the display."""
    leitura, escrita = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escrita), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(escrita,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(escrita)
    numero = b""
    while not numero.endswith(b"\n"):
        parte = os.read(leitura, 16)
        if not parte:
            break
        numero += parte
    os.close(leitura)
    if not numero.strip():
        xvfb.kill()
        ausente(nome, "o servidor X (Xvfb) não pôde ser iniciado")
    return xvfb, ":" + numero.decode().strip()


def principal(nome, script, uso, dentro_da_sessao, ferramentas, limite):
    """The entry of a check named nome whose file is script.

    ferramentas: (command, Debian package) pairs that the check needs besides
    Xvfb and D-Bus; limite: seconds the session may take.
    """
    if len(sys.argv) == 3 and sys.argv[1] == "--dentro":
        sys.exit(dentro_da_sessao(sys.argv[2]))
    if len(sys.argv) != 2:
        print(uso)
        sys.exit(64)
    for ferramenta, pacote in (("Xvfb", "xvfb"), ("dbus-run-session", "dbus-daemon"),
                               *ferramentas):
        if shutil.which(ferramenta) is None:
            ausente(nome, "%s (pacote %s)" % (ferramenta, pacote))
    if not any(os.path.exists(p) for p in LANCADORES_ATSPI):
        ausente(nome, "at-spi-bus-launcher (pacote at-spi2-core)")
    xvfb, tela = _inicia_xvfb(nome)
    try:
        r = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(script),
                            "--dentro", sys.argv[1]], env=dict(os.environ, DISPLAY=tela),
                           timeout=limite)
        sys.exit(r.returncode)
    finally:
        xvfb.terminate()
        xvfb.wait()
