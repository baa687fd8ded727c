// Source files, the editor's clipboard commands and memory image files.
//
// Every file is read whole before anything changes, and written through a
// temporary file beside the target that replaces it only once the whole
// text was written: a failure never leaves a half-written file, and the
// program keeps the state it had. A failure ends the command with an
// ErroDeAcao that names the file and the reason.

#include "uMirlato.h"

#include "uDialogos.h"
#include "uImagemHexa.h"
#include "uSimula.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

const QString FiltroFonte = QStringLiteral("*.asm (*.asm);;Todos os arquivos (*)");
const QString ExtensaoFonte = QStringLiteral("asm");
const QString FiltroImagem = QStringLiteral("*.hxf (*.hxf)");
const QString ExtensaoImagem = QStringLiteral("hxf");
const QString PastaInicial = QStringLiteral(".");

// Larger files are refused: no source or memory image comes near this.
constexpr qint64 TamanhoMaximo = 16 * 1024 * 1024;

[[noreturn]] void FalhaLeitura(const QString& caminho, const QString& motivo) {
    throw ErroDeAcao(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(caminho), motivo));
}

[[noreturn]] void FalhaGravacao(const QString& caminho, const QString& motivo) {
    throw ErroDeAcao(QStringLiteral("Não foi possível salvar o arquivo \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(caminho), motivo));
}

// The whole content of a text file. Refuses what is missing, not a regular
// file, too large, unreadable or binary (holds a NUL byte).
QByteArray LeArquivoTexto(const QString& caminho) {
    const QFileInfo info(caminho);
    if (!info.exists()) FalhaLeitura(caminho, QStringLiteral("o arquivo não existe"));
    if (info.isDir()) FalhaLeitura(caminho, QStringLiteral("é uma pasta, não um arquivo"));
    if (!info.isFile()) FalhaLeitura(caminho, QStringLiteral("não é um arquivo comum"));
    const QString grande = QStringLiteral("o arquivo é grande demais (o limite é 16 MiB)");
    if (info.size() > TamanhoMaximo) FalhaLeitura(caminho, grande);

    QFile arq(caminho);
    if (!arq.open(QIODevice::ReadOnly)) FalhaLeitura(caminho, arq.errorString());
    const QByteArray dados = arq.read(TamanhoMaximo + 1);
    if (arq.error() != QFileDevice::NoError) FalhaLeitura(caminho, arq.errorString());
    if (dados.size() > TamanhoMaximo) FalhaLeitura(caminho, grande);
    if (dados.contains('\0'))
        FalhaLeitura(caminho, QStringLiteral("o arquivo não é de texto (contém bytes nulos)"));
    return dados;
}

// Writes dados to caminho, replacing the file only when everything was
// written; on failure the previous file, if any, is left whole.
void GravaArquivo(const QString& caminho, const QByteArray& dados) {
    const QFileInfo info(caminho);
    if (info.isDir()) FalhaGravacao(caminho, QStringLiteral("é uma pasta, não um arquivo"));
    const QFileInfo pasta(info.absolutePath());
    if (!pasta.exists())
        FalhaGravacao(caminho, QStringLiteral("a pasta \"%1\" não existe")
                                   .arg(QDir::toNativeSeparators(pasta.filePath())));
    if (!pasta.isDir())
        FalhaGravacao(caminho, QStringLiteral("\"%1\" não é uma pasta")
                                   .arg(QDir::toNativeSeparators(pasta.filePath())));

    const bool existia = info.exists();
    QSaveFile arq(caminho);
    if (!arq.open(QIODevice::WriteOnly)) FalhaGravacao(caminho, arq.errorString());
    // The buffer is flushed and checked here: commit() alone does not notice
    // a write that fails while the buffer is emptied (a full disk) and would
    // put the truncated file in place of the old one. Leaving without commit
    // discards the temporary file.
    if (arq.write(dados) != dados.size() || !arq.flush()) {
        QString motivo = QStringLiteral("não foi possível gravar todo o conteúdo "
                                        "(o disco pode estar cheio)");
        if (existia) motivo += QStringLiteral("; o arquivo anterior foi mantido");
        FalhaGravacao(caminho, motivo);
    }
    if (!arq.commit()) FalhaGravacao(caminho, arq.errorString());
}

// Windows-1252: Latin-1 except for 80..9F, which hold typographic signs.
// The five codes that the set leaves unassigned keep their Latin-1 value.
QString DecodificaWindows1252(const QByteArray& dados) {
    // clang-format off
    static const char16_t faixa80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178}; // 98..9F
    // clang-format on
    QString texto(dados.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < dados.size(); ++i) {
        const auto c = static_cast<unsigned char>(dados[i]);
        texto[i] = (c >= 0x80 && c < 0xA0) ? QChar(faixa80[c - 0x80]) : QChar(c);
    }
    return texto;
}

// A source file's bytes as editor text: UTF-8 when valid, otherwise
// Windows-1252 (older sources with accented comments); CR LF and CR alone
// become line feeds.
QString TextoDaFonte(const QByteArray& dados) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(dados);
    if (utf8.hasError()) texto = DecodificaWindows1252(dados);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

} // namespace

void TformPrincipal::MostraTitulo() {
    setWindowTitle(NomeArq + QStringLiteral(" - ") + TituloBase);
}

// Replaces the editor's text with the file's. Throws ErroDeAcao, with the
// editor untouched, when the file cannot be read.
void TformPrincipal::CarregaFonte(const QString& Caminho) {
    editor->setPlainText(TextoDaFonte(LeArquivoTexto(Caminho)));
}

// Writes the editor's text, exactly, as UTF-8 with line feeds. The document's
// raw text is used so that characters such as the no-break space are kept.
void TformPrincipal::GravaFonte(const QString& Caminho) {
    QString texto = editor->document()->toRawText();
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    GravaArquivo(Caminho, texto.toUtf8());
}

// "Novo": after a Yes to "Tudo foi salvo?", no current file and the header
// template in the editor.
void TformPrincipal::Novo1Click() {
    if (!Dialogos::Pergunta(this, QStringLiteral("Tudo foi salvo?"))) return;
    NomeArq.clear();
    setWindowTitle(TituloBase);
    LimpaEditor();
}

// "Abrir": the chosen file replaces the editor's text without a question and
// becomes the current file. Memory is untouched. When the file cannot be
// read, the current file, the title and the editor stay as they were.
void TformPrincipal::Abrir1Click() {
    const QString caminho = Dialogos::AbreArquivo(this, FiltroFonte, ExtensaoFonte, PastaInicial);
    if (caminho.isEmpty()) return;
    CarregaFonte(caminho);
    NomeArq = caminho;
    MostraTitulo();
}

// "Salvar": to the current file without a dialog; with none, as "Salvar Como".
void TformPrincipal::Salvar1Click() {
    if (NomeArq.isEmpty()) {
        SalvarComo1Click();
        return;
    }
    GravaFonte(NomeArq);
}

// "Salvar Como": the dialog proposes the current file; the chosen file
// becomes current only once it was written.
void TformPrincipal::SalvarComo1Click() {
    const QString caminho =
        Dialogos::SalvaArquivo(this, FiltroFonte, ExtensaoFonte, PastaInicial, NomeArq);
    if (caminho.isEmpty()) return;
    GravaFonte(caminho);
    NomeArq = caminho;
    MostraTitulo();
}

// "Sair": after a Yes to "Tudo foi salvo?" the main window closes, which
// ends the program.
void TformPrincipal::Sair1Click() {
    if (Dialogos::Pergunta(this, QStringLiteral("Tudo foi salvo?"))) close();
}

// The clipboard commands and undo always act on the editor, whichever
// control has the focus.
void TformPrincipal::CutBtnClick() {
    editor->cut();
}
void TformPrincipal::CopyBtnClick() {
    editor->copy();
}
void TformPrincipal::PasteBtnClick() {
    editor->paste();
}
void TformPrincipal::Desfazer1Click() {
    editor->undo();
}

// "Carregar Hexa": the words of the chosen image go to the addresses from 00
// on; words above the last one read keep their values, and registers, the
// address under edit and a run are left alone. The window is refreshed after
// a load and after Cancel alike. A file that cannot be read changes nothing.
void TformPrincipal::AbrirLingMquina1Click() {
    const QString caminho = Dialogos::AbreArquivo(this, FiltroImagem, ExtensaoImagem, PastaInicial);
    if (caminho.isEmpty()) {
        AtualizaInterface();
        return;
    }
    const QByteArray dados = LeArquivoTexto(caminho);
    const TResultadoCarga carga = CarregaImagemHexa(
        std::string_view(dados.constData(), static_cast<std::size_t>(dados.size())), Memoria);
    AtualizaInterface();
    if (carga.Excedeu)
        Dialogos::Mensagem(this, QStringLiteral("O arquivo tem mais de 256 palavras: as 256 "
                                                "primeiras foram carregadas e as que "
                                                "passavam do endereço FF foram ignoradas."));
}

// "Descarregar Hexa": memory from 00 up to the last nonzero word, eight
// words a line. Nothing of the machine or the window changes.
void TformPrincipal::SalvarLingMquina1Click() {
    const QString caminho =
        Dialogos::SalvaArquivo(this, FiltroImagem, ExtensaoImagem, PastaInicial, QString());
    if (caminho.isEmpty()) return;
    const std::string imagem = GeraImagemHexa(Memoria);
    GravaArquivo(caminho, QByteArray(imagem.data(), static_cast<qsizetype>(imagem.size())));
}
