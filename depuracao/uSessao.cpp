/*
 * Copies the session's four parts out and back; the braces fill TEstadoSessao by position, in its
 * member order.
 */
#include "uSessao.h"

TEstadoSessao TEstadoSessao::Captura(const TDepurador& Depurador) {
    return {TEstadoMaquina::Captura(), MapaFonte, TEstadoAssembler::Captura(),
            Depurador.Historico()};
}

void TEstadoSessao::Restaura(TDepurador& Depurador) const {
    Maquina.Restaura();
    MapaFonte = Mapa;
    Assembler.Restaura();
    Depurador.RetomaHistorico(Historico);
}
