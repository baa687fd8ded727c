#pragma once
// A table model over a list that a run grows at its end and that loses its
// oldest rows from the top and, after a step back, its newest from the
// bottom: "Explicação", "Histórico" and "Saídas" while the machine runs.
// Sincroniza tells the view only what changed (rows removed at the top,
// rows removed at the bottom, rows added at the end; or, for a view that
// asks for it, rows changed in place), so that a view with rows of one
// height lays out and draws only the rows in sight instead of every row
// again at each tick.
// While a run goes on, the views sit at their end and are redrawn a few
// times a second: they are given only the newest LinhasEmCorrida() rows
// (as many as the view shows at once, and a few more), so that a view that
// lays out every row at each change (a list, a tree) lays out a screenful,
// not a thousand; every row comes back when the run stops.

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QPointer>

#include <algorithm>

#include <cstddef>
#include <deque>
#include <utility>

template <class TLinha> class TModeloCauda : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows as the view shows them, oldest first.
    std::deque<TLinha> Linhas;

    // Rows a view is given while a run goes on: the rows of a line of its
    // font's height that fit in the view set by AcompanhaVista (its rows are
    // no shorter), and MargemEmCorrida more; SemVista without a view.
    std::size_t LinhasEmCorrida() const {
        if (!vista) return SemVista;
        const int linha = std::max(1, vista->fontMetrics().height());
        return static_cast<std::size_t>(std::max(0, vista->viewport()->height()) / linha + 1) +
               MargemEmCorrida;
    }
    static constexpr std::size_t MargemEmCorrida = 8;
    static constexpr std::size_t SemVista = 200;
    void AcompanhaVista(const QAbstractItemView* Vista) { vista = Vista; }
    // True when the rows are a run's, the newest LinhasEmCorrida() only: the
    // view is synchronized again when the run stops, though nothing changed.
    bool EmCorrida() const { return emCorrida; }
    // For a view whose rows are all of one height whatever they show: while
    // a run goes on, a refresh that keeps the number of rows (a screenful
    // of new rows in place of as many old ones, the usual case) changes
    // them in place, with one dataChanged, instead of removing and
    // inserting rows; the view then repaints them without laying its rows
    // out again or updating its headers.
    void MudaNoLugar(bool Sim) { mudaNoLugar = Sim; }

    int rowCount(const QModelIndex& Pai) const override {
        return Pai.isValid() ? 0 : static_cast<int>(Linhas.size());
    }

    // Makes the rows those of Novas (a list ordered by step number, oldest
    // first), its newest LinhasEmCorrida() only while a run goes on
    // (Correndo), changing as few as it can.
    // Passo(Novo) is the step number of an item of Novas; Igual(Linha, Novo)
    // says whether a row shows Novo already; Converte(Novo) makes its row.
    // Pre: every row and every item carries the step number Passo gives.
    template <class TLista, class FPasso, class FIgual, class FConverte>
    void Sincroniza(const TLista& Novas, FPasso Passo, FIgual Igual, FConverte Converte,
                    bool Correndo = false) {
        emCorrida = Correndo;
        const std::size_t total = static_cast<std::size_t>(Novas.size());
        const std::size_t emCorridaMax = LinhasEmCorrida();
        const std::size_t base = Correndo && total > emCorridaMax ? total - emCorridaMax : 0;
        const std::size_t quantas = total - base;
        const auto nova = [&](std::size_t I) -> decltype(auto) { return Novas[base + I]; };
        std::size_t topo = 0;
        while (topo < Linhas.size() && (quantas == 0 || Passo(Linhas[topo]) < Passo(nova(0))))
            ++topo;
        if (Correndo && mudaNoLugar && quantas > 0 && quantas == Linhas.size()) {
            // The rows kept move up by topo; the others are made anew.
            bool mudou = topo > 0;
            for (std::size_t i = 0; i < quantas; ++i) {
                if (i + topo < Linhas.size() && Igual(Linhas[i + topo], nova(i))) {
                    if (topo > 0) Linhas[i] = std::move(Linhas[i + topo]);
                } else {
                    Linhas[i] = Converte(nova(i));
                    mudou = true;
                }
            }
            if (mudou)
                emit dataChanged(index(0, 0), index(static_cast<int>(quantas) - 1,
                                                    std::max(0, columnCount({}) - 1)));
            return;
        }
        if (topo > 0) {
            beginRemoveRows({}, 0, static_cast<int>(topo) - 1);
            Linhas.erase(Linhas.begin(), Linhas.begin() + static_cast<std::ptrdiff_t>(topo));
            endRemoveRows();
        }
        std::size_t comum = 0;
        while (comum < Linhas.size() && comum < quantas && Igual(Linhas[comum], nova(comum)))
            ++comum;
        if (comum < Linhas.size()) {
            beginRemoveRows({}, static_cast<int>(comum), static_cast<int>(Linhas.size()) - 1);
            Linhas.erase(Linhas.begin() + static_cast<std::ptrdiff_t>(comum), Linhas.end());
            endRemoveRows();
        }
        if (comum < quantas) {
            beginInsertRows({}, static_cast<int>(comum), static_cast<int>(quantas) - 1);
            for (std::size_t i = comum; i < quantas; ++i)
                Linhas.push_back(Converte(nova(i)));
            endInsertRows();
        }
    }

  private:
    bool emCorrida = false;
    bool mudaNoLugar = false;
    QPointer<const QAbstractItemView> vista;
};
