#pragma once
// The input queue: values that the machine gets one at a time through its
// switches, each as soon as the "data ready" state is off, as if a person
// set the switches and pressed "Entrar". The command-line tool's --input,
// the window's "Entrada" and an exercise case fill one. Plain C++.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A list of values 0..255 separated by commas (blanks around each value are
// allowed): one or two hexadecimal digits ("0A", "F"), or a decimal number
// after "#" ("#200"). An empty or blank text is an empty list. nullopt when
// any value is malformed or above 255.
std::optional<std::vector<int32_t>> LeValoresEntrada(std::string_view Texto);

class TFilaEntrada {
  public:
    // The values to deliver, from the first.
    void Define(std::vector<int32_t> Valores);
    void Limpa() { Define({}); }

    bool TemValor() const { return proximo < valores.size(); }
    // Pre: TemValor(). The next value; it counts as delivered.
    int32_t Entrega() { return valores[proximo++]; }
    // The last delivered value goes back to the front (a step back undid
    // its delivery). Does nothing when none was delivered.
    void Devolve() {
        if (proximo > 0) --proximo;
    }

    const std::vector<int32_t>& Valores() const { return valores; }
    // How many of Valores were delivered.
    std::size_t Entregues() const { return proximo; }

  private:
    std::vector<int32_t> valores;
    std::size_t proximo = 0;
};
