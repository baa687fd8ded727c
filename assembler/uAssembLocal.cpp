// The assembler's two needs from the user's locale: the collation order of
// the symbol table and today's date. Qt stays inside this file.

#include "uAssemb.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QString>

#include <memory>

namespace {

// A collator that remembers the names it has converted: an assembly
// compares the same few names over and over.
struct TOrdemLocal {
    QCollator collator;
    struct Espalha {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, QString, Espalha, std::equal_to<>> textos;

    const QString& Texto(std::string_view nome) {
        auto i = textos.find(nome);
        if (i == textos.end())
            i = textos
                    .emplace(std::string(nome),
                             QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())))
                    .first;
        return i->second;
    }
};

} // namespace

TComparaNomes ComparadorDoLocal() {
    auto ordem = std::make_shared<TOrdemLocal>();
    ordem->collator = QCollator(QLocale());
    ordem->collator.setCaseSensitivity(Qt::CaseInsensitive);
    return [ordem](std::string_view a, std::string_view b) -> int {
        if (a == b)
            return 0;
        return ordem->collator.compare(ordem->Texto(a), ordem->Texto(b));
    };
}

std::string DataDeHoje() {
    const QLocale local;
    QString formato = local.dateFormat(QLocale::ShortFormat);
    // Some locales (the plain "C" one among them) name the month in their
    // short form; the listing keeps to numbers.
    if (formato.contains(QStringLiteral("MMM")))
        formato = QStringLiteral("yyyy-MM-dd");
    return local.toString(QDate::currentDate(), formato).toStdString();
}
