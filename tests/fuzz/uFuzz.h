#pragma once
// What every fuzz target shares: the entry point that libFuzzer (or the
// corpus replay driver) calls, and the check that stops the run when an
// invariant breaks, so that libFuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Runs one input. Returns 0 (libFuzzer's convention).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho); // NOLINT

// Ends the run with Texto on stderr when Condicao is false.
inline void Garante(bool Condicao, const char* Texto) {
    if (Condicao) return;
    std::fprintf(stderr, "invariante violado: %s\n", Texto);
    std::abort();
}

// The input seen as text.
inline std::string_view ComoTexto(const uint8_t* Dados, size_t Tamanho) {
    return {reinterpret_cast<const char*>(Dados), Tamanho};
}
