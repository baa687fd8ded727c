// Similar programs in a generated class: 200 programs written on the
// teacher's base program, 190 written independently and 10 disguised
// copies of some of them (labels renamed, comments and spacing changed,
// data declarations reordered, some with NOPs added or the data moved in
// front of the code). A second class has the same copies with a statement
// of the copier's own added to each. Reports how many copies were found,
// how many pairs were flagged wrongly, the lowest similarity of a copy and
// the highest of any other pair, and how long assembling and comparing
// took, with the base program left out and without it. Prints figures;
// asserts nothing.

#include "uSemelhantes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Alunos = 200;
constexpr int Copias = 10;

using TSorteio = std::mt19937;

int Sorteia(TSorteio& S, int Lo, int Hi) {
    return std::uniform_int_distribution<int>(Lo, Hi)(S);
}

// The teacher's base program: the frame that every student fills in.
const char* const Modelo = R"(; Modelo do professor: some a tabela e mostre o resultado.
INICIO: LDI 0
        STA 82H
        LDA 80H
        STA CONTA
; ---- seu código aqui ----
FIM:    LDA 82H
        OUT 0
        HLT
CONTA:  DS 1
TABELA: DB 3
        DB 5
        DB 7
        END INICIO
)";

// A student's program as lines of code and lines of data, so that a copy
// can be disguised line by line. Each line is {label, statement, comment}.
struct TLinha {
    std::string Rotulo;
    std::string Comando;
    std::string Comentario;
};

struct TPrograma {
    std::vector<TLinha> Codigo;
    std::vector<TLinha> Dados;
};

// An independent student's code: 6 to 12 statements (at most 40 lines) drawn from the usual
// forms (arithmetic, counted loops, tests, input, output, two's
// complement), on 3 to 6 variables of their own and the exercise's fixed
// addresses.
TPrograma Independente(TSorteio& S, int Aluno) {
    TPrograma p;
    const std::string prefixo =
        std::string(1, static_cast<char>('A' + Aluno % 26)) + std::to_string(Aluno) + "_";
    int rotulos = 0;
    auto novoRotulo = [&]() { return prefixo + "R" + std::to_string(++rotulos); };
    std::vector<std::string> vars;
    const int nVars = Sorteia(S, 3, 6);
    for (int v = 0; v < nVars; ++v) {
        const std::string nome = prefixo + "V" + std::to_string(v);
        vars.push_back(nome);
        if (Sorteia(S, 0, 1) == 0)
            p.Dados.push_back({nome, "DS 1", ""});
        else
            p.Dados.push_back({nome, "DB " + std::to_string(Sorteia(S, 0, 40)), "valor inicial"});
    }
    const std::string um = prefixo + "UM";
    p.Dados.push_back({um, "DB 1", ""});
    auto operando = [&]() -> std::string {
        if (Sorteia(S, 0, 9) < 3) return std::to_string(0x80 + Sorteia(S, 0, 3)) + "";
        return vars[static_cast<std::size_t>(Sorteia(S, 0, nVars - 1))];
    };
    auto fixoOuVar = [&]() {
        std::string o = operando();
        if (!o.empty() && o[0] >= '0' && o[0] <= '9') {
            const int v = std::stoi(o);
            o = (v >= 0xA0 ? "0" : "") + std::to_string(v / 16) + std::to_string(v % 16) + "H";
        }
        return o;
    };
    auto c = [&](std::string Comando, std::string Comentario = "") {
        p.Codigo.push_back({"", std::move(Comando), std::move(Comentario)});
    };
    static const char* const ops[] = {"ADD", "SUB", "AND", "OR"};
    auto aritmetica = [&]() {
        c("LDA " + fixoOuVar(), "pega o valor");
        const int n = Sorteia(S, 1, 2);
        for (int i = 0; i < n; ++i)
            c(std::string(ops[Sorteia(S, 0, 3)]) + " " + fixoOuVar());
        c("STA " + fixoOuVar(), "guarda");
    };
    // Short enough to stay below the exercise's addresses (80H on) with
    // the base program and the data.
    const int comandos = Sorteia(S, 6, 12);
    for (int k = 0; k < comandos && p.Codigo.size() < 40; ++k) {
        switch (Sorteia(S, 0, 5)) {
        case 0:
            aritmetica();
            break;
        case 1: {
            const std::string laco = novoRotulo();
            const std::string cont = vars[static_cast<std::size_t>(Sorteia(S, 0, nVars - 1))];
            c("LDI " + std::to_string(Sorteia(S, 2, 9)), "contador");
            c("STA " + cont);
            p.Codigo.push_back({laco, "LDA " + fixoOuVar(), "corpo do laço"});
            c(std::string(ops[Sorteia(S, 0, 1)]) + " " + fixoOuVar());
            c("STA " + fixoOuVar());
            c("LDA " + cont);
            c("SUB " + um);
            c("STA " + cont);
            c("JNZ " + laco, "repete");
            break;
        }
        case 2: {
            const std::string pula = novoRotulo();
            c("LDA " + fixoOuVar());
            c("SUB " + fixoOuVar(), "compara");
            c(std::string(Sorteia(S, 0, 1) == 0 ? "JN " : "JZ ") + pula);
            aritmetica();
            p.Codigo.push_back({pula, "LDA " + fixoOuVar(), ""});
            break;
        }
        case 3: {
            const std::string espera = novoRotulo();
            p.Codigo.push_back({espera, "IN 1", "dado pronto?"});
            c("OR " + um);
            c("SUB " + um);
            c("JZ " + espera);
            c("IN 0");
            c("STA " + fixoOuVar());
            break;
        }
        case 4:
            c("LDA " + fixoOuVar());
            c("OUT " + std::to_string(Sorteia(S, 0, 1) * 2), "mostra");
            break;
        default:
            c("LDA " + fixoOuVar());
            c("NOT");
            c("ADD " + um, "complemento de dois");
            c("STA " + fixoOuVar());
            break;
        }
    }
    return p;
}

// A copy disguised: every label renamed, comments and spacing changed,
// the data declarations shuffled; one copy in two gains NOPs, one in three
// has its data in front of the code.
// Editada: the copier also wrote a statement of their own (three
// instructions) somewhere in the code.
TPrograma Disfarca(TSorteio& S, TPrograma P, int Copia, bool Editada) {
    std::set<std::string> nomes;
    for (const TLinha& l : P.Codigo)
        if (!l.Rotulo.empty()) nomes.insert(l.Rotulo);
    for (const TLinha& l : P.Dados)
        nomes.insert(l.Rotulo);
    auto renomeia = [&](std::string& Texto) {
        // Longest names first, so that no name is replaced inside another.
        std::vector<std::string> ordem(nomes.begin(), nomes.end());
        std::sort(ordem.begin(), ordem.end(),
                  [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
        for (const std::string& n : ordem) {
            for (std::size_t pos = Texto.find(n); pos != std::string::npos;
                 pos = Texto.find(n, pos + 1)) {
                const bool inicio = pos == 0 || Texto[pos - 1] == ' ' || Texto[pos - 1] == '@';
                const bool fim = pos + n.size() == Texto.size() || Texto[pos + n.size()] == ' ';
                if (!inicio || !fim) continue;
                std::string novo = "x";
                novo += std::to_string(Copia);
                novo += 'q';
                novo += n.substr(n.find('_'));
                Texto.replace(pos, n.size(), novo);
                pos += novo.size() - 1;
            }
        }
    };
    for (auto* parte : {&P.Codigo, &P.Dados})
        for (TLinha& l : *parte) {
            renomeia(l.Rotulo);
            renomeia(l.Comando);
            l.Comentario =
                Sorteia(S, 0, 2) == 0 ? "" : "passo " + std::to_string(Sorteia(S, 1, 99));
        }
    std::shuffle(P.Dados.begin(), P.Dados.end(), S);
    if (Copia % 2 == 0)
        for (int n = 0; n < 3; ++n)
            P.Codigo.insert(P.Codigo.begin() + Sorteia(S, 0, static_cast<int>(P.Codigo.size())),
                            TLinha{"", "NOP", ""});
    if (Editada) {
        auto var = [&]() {
            return P
                .Dados[static_cast<std::size_t>(
                    Sorteia(S, 0, static_cast<int>(P.Dados.size()) - 1))]
                .Rotulo;
        };
        const auto lugar = P.Codigo.begin() + Sorteia(S, 0, static_cast<int>(P.Codigo.size()));
        P.Codigo.insert(lugar, {TLinha{"", "LDA " + var(), "meu"}, TLinha{"", "ADD " + var(), ""},
                                TLinha{"", "STA " + var(), ""}});
    }
    return P;
}

std::string Texto(const TLinha& L, bool Disfarcado) {
    std::string r;
    if (!L.Rotulo.empty()) r += L.Rotulo + ":";
    r.append(Disfarcado ? 1 + r.size() % 3 : std::max<std::size_t>(1, 9 - r.size()), ' ');
    r += L.Comando;
    if (!L.Comentario.empty()) r += (Disfarcado ? "  ; " : "   ; ") + L.Comentario;
    return r + "\n";
}

// The whole source: the base program with the student's code where it says
// so and the student's data after the base's code.
std::string Fonte(const TPrograma& P, bool Disfarcado, bool DadosNaFrente) {
    std::string codigo;
    std::string dados;
    for (const TLinha& l : P.Codigo)
        codigo += Texto(l, Disfarcado);
    for (const TLinha& l : P.Dados)
        dados += Texto(l, Disfarcado);
    std::string modelo = Modelo;
    const std::string marca = "; ---- seu código aqui ----\n";
    modelo.replace(modelo.find(marca), marca.size(), codigo);
    if (DadosNaFrente) {
        // The data first, the code after it: END still starts at INICIO.
        return "        ORG 0\n" + dados + modelo;
    }
    const std::string fim = "        END INICIO\n";
    modelo.replace(modelo.find(fim), fim.size(), dados + fim);
    return modelo;
}

struct TMedida {
    int MenorCopia = 100; // the lowest similarity of a copied pair
    int MaiorOutro = 0;   // the highest of any other pair
    int Achadas = 0;
    int FalsasPositivas = 0;
    double SegundosMontagem = 0;
    double SegundosComparacao = 0;
};

TMedida Mede(const std::vector<std::string>& Fontes,
             const std::set<std::pair<std::size_t, std::size_t>>& ParesCopiados, bool ComBase,
             int Limiar) {
    TMedida m;
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<TImpressao> impressoes;
    impressoes.reserve(Fontes.size());
    for (const std::string& f : Fontes)
        impressoes.push_back(ImpressaoDoPrograma(f));
    const TImpressao base = ImpressaoDoPrograma(Modelo);
    const auto t1 = std::chrono::steady_clock::now();
    const std::vector<TParSemelhante> pares =
        ProgramasSemelhantes(impressoes, ComBase ? &base : nullptr, Limiar);
    const auto t2 = std::chrono::steady_clock::now();
    for (const TParSemelhante& p : pares) {
        if (ParesCopiados.contains({p.A, p.B}))
            ++m.Achadas;
        else
            ++m.FalsasPositivas;
    }
    for (const TParSemelhante& p : ProgramasSemelhantes(impressoes, ComBase ? &base : nullptr, 0)) {
        if (ParesCopiados.contains({p.A, p.B}))
            m.MenorCopia = std::min(m.MenorCopia, p.Percentual);
        else
            m.MaiorOutro = std::max(m.MaiorOutro, p.Percentual);
    }
    for (const TImpressao& i : impressoes)
        if (!i.Erros.empty()) std::printf("  programa com erros: %s\n", i.Erros.front().c_str());
    m.SegundosMontagem = std::chrono::duration<double>(t1 - t0).count();
    m.SegundosComparacao = std::chrono::duration<double>(t2 - t1).count();
    return m;
}

// A generated class: its sources, and the pairs (by index) that are a copy
// and its original.
struct TTurma {
    std::vector<std::string> Fontes;
    std::set<std::pair<std::size_t, std::size_t>> Copiados;
};

TTurma GeraTurma(bool Editadas) {
    TSorteio sorteio(19);
    // Each source with the number of the student whose work it is: a copy
    // has its original's.
    std::vector<std::pair<std::string, int>> turma;
    std::vector<TPrograma> programas;
    for (int a = 0; a < Alunos - Copias; ++a) {
        programas.push_back(Independente(sorteio, a));
        turma.emplace_back(Fonte(programas.back(), false, false), a);
    }
    std::vector<int> originais(programas.size());
    for (std::size_t i = 0; i < originais.size(); ++i)
        originais[i] = static_cast<int>(i);
    std::shuffle(originais.begin(), originais.end(), sorteio);
    for (int c = 0; c < Copias; ++c) {
        const int o = originais[static_cast<std::size_t>(c)];
        const TPrograma copia =
            Disfarca(sorteio, programas[static_cast<std::size_t>(o)], c, Editadas);
        turma.emplace_back(Fonte(copia, true, c % 3 == 0), o);
    }
    std::shuffle(turma.begin(), turma.end(), sorteio);
    TTurma r;
    for (std::size_t i = 0; i < turma.size(); ++i) {
        r.Fontes.push_back(turma[i].first);
        for (std::size_t j = i + 1; j < turma.size(); ++j)
            if (turma[i].second == turma[j].second) r.Copiados.insert({i, j});
    }
    return r;
}

} // namespace

int main() {
    std::printf("bench_semelhantes: %d programas (%d pares), %d cópias disfarçadas; limiar %d %%\n",
                Alunos, Alunos * (Alunos - 1) / 2, Copias, LimiarPadrao);
    for (const bool editadas : {false, true}) {
        const TTurma turma = GeraTurma(editadas);
        const std::size_t pares = turma.Fontes.size() * (turma.Fontes.size() - 1) / 2;
        const std::size_t honestos = pares - turma.Copiados.size();
        std::printf("%s\n", editadas ? "cópias disfarçadas e com um comando a mais (3 instruções):"
                                     : "cópias com rótulos, comentários, espaços e dados mudados:");
        for (const bool comBase : {true, false}) {
            const TMedida m = Mede(turma.Fontes, turma.Copiados, comBase, LimiarPadrao);
            const double total = m.SegundosMontagem + m.SegundosComparacao;
            std::printf("  %s: %d de %zu cópias achadas; %d pares marcados sem ser cópia "
                        "(%.3f %% dos %zu); montagem %.3f s, comparação %.3f s, total %.3f s "
                        "(%.1f %% do alvo de 5 s)\n",
                        comBase ? "com --base" : "sem --base", m.Achadas, turma.Copiados.size(),
                        m.FalsasPositivas,
                        100.0 * m.FalsasPositivas / static_cast<double>(honestos), honestos,
                        m.SegundosMontagem, m.SegundosComparacao, total, 100.0 * total / 5.0);
            std::printf("    semelhança: a menor de uma cópia %d %%, a maior de outro par %d %%\n",
                        m.MenorCopia, m.MaiorOutro);
        }
    }
    return 0;
}
