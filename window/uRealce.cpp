#include "uRealce.h"

#include "uSimula.h"

#include "uPaleta.h"

#include <QColor>

namespace {

// The word folded to ASCII upper case when it has one to three letters,
// the assembler's longest statement word; empty otherwise.
QString Palavra(const QString& Texto, int Inicio, int Fim) {
    if (Fim - Inicio < 1 || Fim - Inicio > 3) return {};
    QString s = Texto.mid(Inicio, Fim - Inicio);
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

bool EhMnemonico(const QString& P) {
    for (std::string_view m : TabInstrucoes)
        if (P == QLatin1String(m.data(), static_cast<qsizetype>(m.size()))) return true;
    return false;
}

bool EhDiretiva(const QString& P) {
    return P == QLatin1String("ORG") || P == QLatin1String("DS") || P == QLatin1String("DB") ||
           P == QLatin1String("END");
}

} // namespace

TRealce::TRealce(QTextDocument* Documento) : QSyntaxHighlighter(Documento) {
    const QColor* cores = Cores().Sintaxe;
    for (int s = 0; s < 2; ++s) {
        for (int t = 0; t < NTipos; ++t) {
            QTextCharFormat& f = formatos[s][t];
            f.setForeground(cores[t]);
            if (t == Mnemonico || t == Rotulo || t == Arroba) f.setFontWeight(QFont::Bold);
            if (t == Comentario) f.setFontItalic(true);
            if (s == 1) {
                f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
                f.setUnderlineColor(Cores().Erro);
            }
        }
    }
}

void TRealce::highlightBlock(const QString& Texto) {
    const auto* dados = dynamic_cast<const TDadosLinha*>(currentBlockUserData());
    const bool erro = dados && dados->Erro;

    // The line trimmed of every character up to the space, as the assembler does.
    int fim = static_cast<int>(Texto.size());
    while (fim > 0 && Texto[fim - 1].unicode() <= 32)
        --fim;
    int i = 0;
    while (i < fim && Texto[i].unicode() <= 32)
        ++i;
    if (i >= fim) return;
    if (erro) setFormat(i, fim - i, Formato(Outro, true));

    // The next token: up to the next space; the blanks after it are skipped.
    int tokIni = 0;
    int tokFim = 0;
    auto proximo = [&] {
        tokIni = i;
        while (i < fim && Texto[i] != QLatin1Char(' '))
            ++i;
        tokFim = i;
        while (i < fim && Texto[i].unicode() <= 32)
            ++i;
        return tokFim > tokIni;
    };
    auto pinta = [&](TTipo Tipo, int Inicio, int N) { setFormat(Inicio, N, Formato(Tipo, erro)); };
    auto comentario = [&] {
        if (tokFim > tokIni && Texto[tokIni] == QLatin1Char(';')) {
            pinta(Comentario, tokIni, fim - tokIni);
            return true;
        }
        return false;
    };

    if (!proximo() || comentario()) return;
    if (Texto[tokFim - 1] == QLatin1Char(':')) {
        pinta(Rotulo, tokIni, tokFim - tokIni);
        if (!proximo() || comentario()) return;
    }

    const QString palavra = Palavra(Texto, tokIni, tokFim);
    if (EhMnemonico(palavra)) {
        pinta(Mnemonico, tokIni, tokFim - tokIni);
    } else if (EhDiretiva(palavra)) {
        pinta(Diretiva, tokIni, tokFim - tokIni);
    } else {
        // NAME EQU value, or a statement the assembler does not know.
        const int nomeIni = tokIni;
        const int nomeFim = tokFim;
        if (!proximo() || Palavra(Texto, tokIni, tokFim) != QLatin1String("EQU")) return;
        pinta(Rotulo, nomeIni, nomeFim - nomeIni);
        pinta(Diretiva, tokIni, tokFim - tokIni);
    }

    if (!proximo() || comentario()) return;
    int operando = tokIni;
    if (Texto[operando] == QLatin1Char('@')) {
        pinta(Arroba, operando, 1);
        ++operando;
    }
    if (operando < tokFim)
        pinta(Texto[operando].isDigit() && Texto[operando].unicode() < 128 ? Literal : Simbolo,
              operando, tokFim - operando);

    if (proximo()) comentario();
}
