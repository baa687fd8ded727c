#pragma once
// A table model over a list that a run grows at its end and that loses its
// oldest rows from the top and, after a step back, its newest from the
// bottom: "Explicação", "Histórico" and "Saídas" while the machine runs.
// Sincroniza tells the view only what changed (rows removed at the top,
// rows removed at the bottom, rows added at the end), so that a view with
// rows of one height lays out and draws only the rows in sight instead of
// every row again at each tick.

#include <QAbstractTableModel>

#include <cstddef>
#include <deque>

template <class TLinha> class TModeloCauda : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows as the view shows them, oldest first.
    std::deque<TLinha> Linhas;

    int rowCount(const QModelIndex& Pai) const override {
        return Pai.isValid() ? 0 : static_cast<int>(Linhas.size());
    }

    // Makes the rows those of Novas (a list ordered by step number, oldest
    // first), changing as few as it can.
    // Passo(Novo) is the step number of an item of Novas; Igual(Linha, Novo)
    // says whether a row shows Novo already; Converte(Novo) makes its row.
    // Pre: every row and every item carries the step number Passo gives.
    template <class TLista, class FPasso, class FIgual, class FConverte>
    void Sincroniza(const TLista& Novas, FPasso Passo, FIgual Igual, FConverte Converte) {
        std::size_t topo = 0;
        while (topo < Linhas.size() &&
               (Novas.empty() || Passo(Linhas[topo]) < Passo(Novas.front())))
            ++topo;
        if (topo > 0) {
            beginRemoveRows({}, 0, static_cast<int>(topo) - 1);
            Linhas.erase(Linhas.begin(), Linhas.begin() + static_cast<std::ptrdiff_t>(topo));
            endRemoveRows();
        }
        std::size_t comum = 0;
        while (comum < Linhas.size() && comum < Novas.size() && Igual(Linhas[comum], Novas[comum]))
            ++comum;
        if (comum < Linhas.size()) {
            beginRemoveRows({}, static_cast<int>(comum), static_cast<int>(Linhas.size()) - 1);
            Linhas.erase(Linhas.begin() + static_cast<std::ptrdiff_t>(comum), Linhas.end());
            endRemoveRows();
        }
        if (comum < static_cast<std::size_t>(Novas.size())) {
            beginInsertRows({}, static_cast<int>(comum), static_cast<int>(Novas.size()) - 1);
            for (std::size_t i = comum; i < static_cast<std::size_t>(Novas.size()); ++i)
                Linhas.push_back(Converte(Novas[i]));
            endInsertRows();
        }
    }
};
