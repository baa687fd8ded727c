#pragma once
// Runs zevovizazo-cli as a program, for the tool's tests.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <functional>

struct TResultado {
    int Codigo = -1;
    QByteArray Saida;
    QByteArray Erros;
};

// Runs the tool in the fixtures' folder, so that paths are given as typed.
// Antes runs in the child just before the tool starts. A tool that does not
// end normally within 30 s gives Codigo -1.
inline TResultado Executa(const QStringList& Args, const std::function<void()>& Antes = {}) {
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(DIR_DADOS));
    if (Antes) p.setChildProcessModifier(Antes);
    p.start(QStringLiteral(CLI), Args);
    TResultado r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.Codigo = p.exitCode();
    r.Saida = p.readAllStandardOutput();
    r.Erros = p.readAllStandardError();
    return r;
}
