#pragma once
// A listing sink for tests: keeps every line written, as text.

#include "uAssemb.h"

#include <QString>
#include <QStringList>

class TColeta : public TListagem {
  public:
    QStringList Linhas;
    void Limpa() override { Linhas.clear(); }
    void Escreve(std::string_view Linha) override {
        Linhas.append(QString::fromUtf8(Linha.data(), static_cast<qsizetype>(Linha.size())));
    }
};

// The UTF-8 bytes of a test's text, kept alive for the views made of them.
inline std::string Bytes(const QString& Texto) {
    return Texto.toStdString();
}
