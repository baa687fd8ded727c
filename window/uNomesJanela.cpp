/*
 * Fits an operand to a label's pixel width, and writes names into the dump rows only when
 * MapaFonte's generation number differs from the one stored on the list itself.
 */
#include "uNomesJanela.h"

#include "uDecodifica.h"
#include "uMapaFonte.h"
#include "uNomes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

QString OperandoNaCaixa(const TInstrucao& Instrucao, const QLabel* Rotulo) {
    const std::string texto = OperandoComNome(Instrucao);
    // Without a name the operand is at most "@FF": Latin-1, always fits.
    if (texto.size() <= 3)
        return QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size()));
    const QString inteiro = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    const QFontMetrics m(Rotulo->font());
    if (m.horizontalAdvance(inteiro) <= Rotulo->width()) return inteiro;
    // The address stays whole, with its space; the name loses its middle.
    const qsizetype abre = inteiro.lastIndexOf(QStringLiteral(" ("));
    const QString endereco = inteiro.mid(abre);
    // Negative when the address alone is wider than the label, hence the floor of 0 below. With a
    // width of 100 and an address taking 40, the name gets 60.
    const int resta = Rotulo->width() - m.horizontalAdvance(endereco);
    return m.elidedText(inteiro.left(abre), Qt::ElideMiddle, std::max(0, resta)) + endereco;
}

void MostraNomesNoDump(QListWidget* Dump) {
    const char* const propriedade = "geracaoDosNomes";
    const auto geracao = static_cast<qulonglong>(MapaFonte.Geracao());
    // A property never set reads as 0, so generation 0 counts as already shown.
    if (Dump->property(propriedade).toULongLong() == geracao) return;
    Dump->setProperty(propriedade, geracao);
    for (int i = 0; i < Dump->count(); ++i) {
        // Row i starts at address i * 8, so row 3 starts at 24.
        const std::string nomes = NomesNaLinhaDump(i * 8);
        const QString texto = QString::fromUtf8(nomes.data(), static_cast<qsizetype>(nomes.size()));
        QListWidgetItem* item = Dump->item(i);
        item->setToolTip(texto);
        // The empty QVariant clears a description left by an earlier assembly.
        item->setData(Qt::AccessibleDescriptionRole,
                      texto.isEmpty() ? QVariant() : QVariant(QStringLiteral("Nomes: ") + texto));
    }
}
