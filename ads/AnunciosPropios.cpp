/*
 * Builds ad cards from the player's progress. SinProbar scans the stars and the unlocked cars anew
 * at each call, with nothing cached, so a card drops out as soon as the progress behind it is
 * recorded. Intersticial picks one card of that list, while Video looks at the unbought cars alone
 * and takes the first. Both have a fallback card, so they return something to show even when
 * nothing is left.
 */
#include "ads/AnunciosPropios.h"

#include <array>
#include <string>

#include "menus/EscenaResultadoEtapa.h"
#include "menus/HUDBarraSuperior.h"
#include "menus/LogicaEscenaGruposDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/FormatoNumeros.h"
#include "text/TextoJuego.h"

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

namespace {

constexpr std::array kClases = {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro};
constexpr std::array kEscenarios = {TipoEscenarioDesafio::ciudad,           TipoEscenarioDesafio::puerto,
                                    TipoEscenarioDesafio::industrial,       TipoEscenarioDesafio::ciudad_esqueleto,
                                    TipoEscenarioDesafio::deposito_contenedores, TipoEscenarioDesafio::aeropuerto};

bool ConEstrellas(TipoClase clase, int32_t desafio) { return VG::GetEstrellasConseguidasDesafios(clase, desafio) > 0; }

bool ClaseProbada(TipoClase clase) {
  for (int32_t d = 0; d < AnunciosPropios::kDesafiosPorClase; ++d) {
    if (ConEstrellas(clase, d)) return true;
  }
  return false;
}

bool EscenarioProbado(TipoEscenarioDesafio escenario) {
  for (TipoClase clase : kClases) {
    for (int32_t d = 0; d < AnunciosPropios::kDesafiosPorClase; ++d) {
      // The star may come from any class: one starred challenge set in this scenario is enough,
      // which is why both loops can be left at the first match.
      if (VG::GetEscenarioDesafio(clase, d) == escenario && ConEstrellas(clase, d)) return true;
    }
  }
  return false;
}

std::string NombreClase(TipoClase clase) { return EscenaResultadoEtapa::FormatearNombreClase(clase); }

// A class still closed says what opens it rather than inviting to challenges out of reach.
std::string TextoClase(TipoClase clase) {
  const int32_t para_abrir = LogicaEscenaGruposDesafios::EstrellasParaAbrir(clase);
  // Having exactly the number of stars needed already gives the text of an open class.
  if (HUDBarraSuperior::EstrellasTotales() >= para_abrir) return TextoJuego::anuncio_texto_clase;
  std::string texto = TextoJuego::anuncio_texto_clase_cerrada;
  const std::string marca = "{n}";
  const size_t donde = texto.find(marca);
  // Only the first mark is replaced, and a text that has no mark is returned as it stands.
  if (donde != std::string::npos) texto.replace(donde, marca.size(), FormatoNumeros::Agrupado(para_abrir));
  return texto;
}

AnuncioPropio DeClase(TipoClase clase) {
  return {AnuncioPropio::Tipo::clase, clase, 0, TipoEscenarioDesafio::ciudad,
          TextoJuego::anuncio_titulo_clase + " " + NombreClase(clase), TextoClase(clase)};
}

AnuncioPropio DeCoche(TipoClase clase, int32_t coche, const std::string& texto) {
  return {AnuncioPropio::Tipo::coche, clase, coche, TipoEscenarioDesafio::ciudad,
          TextoJuego::anuncio_titulo_coche + " " + NombreClase(clase), texto};
}

AnuncioPropio DeEscenario(TipoEscenarioDesafio escenario) {
  // The selected class and car 0 merely fill their fields: a scenario is judged untried over all
  // classes together, so neither value says where it was found.
  return {AnuncioPropio::Tipo::escenario, VGC::tipo_clase_seleccionada, 0, escenario,
          TextoJuego::anuncio_titulo_escenario + " " + TextoJuego::NombreEscenario(escenario),
          TextoJuego::anuncio_texto_escenario};
}

// Every car not yet bought, class by class.
std::vector<AnuncioPropio> CochesSinComprar(const std::string& texto) {
  std::vector<AnuncioPropio> coches;
  for (TipoClase clase : kClases) {
    // The car queries take the class as an index, not as the enum value, so it is converted once
    // for both calls below.
    const int32_t indice_clase = VGC::IndiceClase(clase);
    for (int32_t c = 0; c < VGC::GetNumeroCochesClase(indice_clase); ++c) {
      if (!VGC::GetCocheDesbloqueado(indice_clase, c)) coches.push_back(DeCoche(clase, c, texto));
    }
  }
  return coches;
}

}  // namespace

std::vector<AnuncioPropio> AnunciosPropios::SinProbar() {
  std::vector<AnuncioPropio> anuncios;
  for (TipoClase clase : kClases) {
    if (!ClaseProbada(clase)) anuncios.push_back(DeClase(clase));
  }
  // The range-for keeps the returned temporary alive until the loop ends, so a reference into it
  // stays valid and the strings of each card can be moved out instead of copied.
  for (AnuncioPropio& coche : CochesSinComprar(TextoJuego::anuncio_texto_coche)) anuncios.push_back(std::move(coche));
  for (TipoEscenarioDesafio escenario : kEscenarios) {
    if (!EscenarioProbado(escenario)) anuncios.push_back(DeEscenario(escenario));
  }
  return anuncios;
}

AnuncioPropio AnunciosPropios::Intersticial() {
  const std::vector<AnuncioPropio> anuncios = SinProbar();
  // Has to come before the modulo below, which would divide by zero on an empty list.
  if (anuncios.empty()) return DeClase(VGC::tipo_clase_seleccionada);
  // The race count wraps round the list: with 5 cards, a count of 12 gives index 2. As the list
  // shrinks with progress, the same count can point to a different card.
  return anuncios[static_cast<size_t>(VG::GetCarrerasDisputadas()) % anuncios.size()];
}

AnuncioPropio AnunciosPropios::Video() {
  const std::vector<AnuncioPropio> coches = CochesSinComprar(TextoJuego::anuncio_texto_video);
  if (!coches.empty()) return coches.front();
  return DeCoche(VGC::tipo_clase_seleccionada, VGC::coche_seleccionado, TextoJuego::anuncio_texto_video);
}
