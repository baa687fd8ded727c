#include "uRealce.h"

#include "uAssemb.h"
#include "uTexto.h"

#include "uPaleta.h"

#include <QColor>

#include <string>
#include <vector>

namespace {

// Texto in UTF-8, as "Compilar" hands it to the assembler, and for each byte
// (and one past the last) the position in Texto of the character it belongs
// to. A lone surrogate, which has no UTF-8 form, is read as U+FFFD.
void EmUtf8(const QString& Texto, std::string& Bytes, std::vector<int>& Posicao) {
    Bytes.clear();
    Posicao.clear();
    const auto n = static_cast<int>(Texto.size());
    for (int i = 0; i < n;) {
        char32_t c = Texto[i].unicode();
        int unidades = 1;
        if (Texto[i].isHighSurrogate() && i + 1 < n && Texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(Texto[i], Texto[i + 1]);
            unidades = 2;
        } else if (Texto[i].isSurrogate()) {
            c = 0xFFFD;
        }
        const std::size_t antes = Bytes.size();
        JuntaUtf8(Bytes, c);
        Posicao.insert(Posicao.end(), Bytes.size() - antes, i);
        i += unidades;
    }
    Posicao.push_back(n);
}

} // namespace

TRealce::TTipo TRealce::TipoDaPeca(TClassePeca Classe) {
    switch (Classe) {
    case TClassePeca::Rotulo:
        return Rotulo;
    case TClassePeca::Mnemonico:
        return Mnemonico;
    case TClassePeca::Diretiva:
        return Diretiva;
    case TClassePeca::Literal:
        return Literal;
    case TClassePeca::Simbolo:
        return Simbolo;
    case TClassePeca::Arroba:
        return Arroba;
    case TClassePeca::Comentario:
        return Comentario;
    }
    return Outro;
}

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

    // The assembler reads the line's bytes; each part it finds is coloured
    // over the characters those bytes encode.
    std::string bytes;
    std::vector<int> posicao;
    EmUtf8(Texto, bytes, posicao);
    auto pinta = [&](TTipo Tipo, TTrecho Trecho) {
        const int inicio = posicao[Trecho.Inicio];
        setFormat(inicio, posicao[Trecho.Fim] - inicio, Formato(Tipo, erro));
    };

    // A line with an error is underlined from its first to its last word.
    if (erro) {
        const TTrecho linha = TTokens::DaLinha(bytes).Resto();
        if (!linha.Vazio()) pinta(Outro, linha);
    }
    TLinhaAnalisada analise;
    AnalisaLinha(bytes, analise);
    for (const TPeca& p : analise.Pecas)
        pinta(TipoDaPeca(p.Classe), p.Trecho);
}
