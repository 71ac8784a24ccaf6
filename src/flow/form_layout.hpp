#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "flow/controls.hpp"

namespace calvetor {

// The window's form as it was drawn, which every version of the window
// lays itself out from. Places and sizes are in twips, the unit it was
// drawn in: 1440 to the inch, so 15 to a pixel at 96 DPI.

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class FormItemKind {
  Picture,  // the banner
  Frame,    // a captioned group of controls
  Button,
  TextBox,
  List,  // a drop-down list to choose from, not to type in
  Label,
};

enum class FontRole {
  Controls,  // "Arial" 9.75 points bold
  Notice,    // "Arial" 11.25 points bold
};

enum class ColourRole {
  Plain,
  Red,
};

// How a label takes the size of its text, whatever the font: which of its
// ends stays where it was drawn.
enum class LabelFit {
  None,
  KeepLeft,
  KeepRight,
};

inline constexpr int kNoTabStop = -1;

struct FormItem {
  std::string_view name;
  FormItemKind kind;
  std::string_view caption;  // UTF-8; a button's & marks its Alt key
  std::string_view frame;    // the frame it stands in, or empty: the window
  TwipRect place;            // within `frame`, or within the window
  int tabIndex = kNoTabStop;
  FontRole font = FontRole::Controls;
  ColourRole colour = ColourRole::Plain;
  LabelFit fit = LabelFit::None;
  bool readOnly = false;      // a text box filled by the program only
  bool wrapsCaption = false;  // a button whose caption takes two lines
};

inline constexpr std::string_view kFormCaption =
    " MENU PRINCIPAL - Varnelo - 2020";
// The window's inner area, without its title bar and border.
inline constexpr int kFormWidthTwips = 10755;
inline constexpr int kFormHeightTwips = 7530;

inline constexpr TwipRect kPathBoxPlace{1560, 360, 8895, 375};
inline constexpr TwipRect kBrowsePlace{120, 360, 1215, 375};

// From top to bottom, a frame before the controls standing in it.
inline constexpr std::array<FormItem, 16> kFormItems = {{
    {"Image1", FormItemKind::Picture, "", "", {0, 0, 10800, 1155}},
    {"Frame1",
     FormItemKind::Frame,
     "1 - Arquivo Origem:",
     "",
     {0, 1680, 10695, 975}},
    {"CmdProcurar1", FormItemKind::Button, "Procurar", "Frame1", kBrowsePlace,
     0},
    // Filled by the open-file dialog only, yet it still takes the focus.
    {"TxtCaminho1", FormItemKind::TextBox, "", "Frame1", kPathBoxPlace, 7,
     FontRole::Controls, ColourRole::Plain, LabelFit::None, true},
    {"Frame2",
     FormItemKind::Frame,
     "2 - Arquivo Secundário:",
     "",
     {0, 2880, 10695, 1335}},
    {"CmdProcurar2", FormItemKind::Button, "Procurar", "Frame2", kBrowsePlace,
     1},
    {"TxtCaminho2", FormItemKind::TextBox, "", "Frame2", kPathBoxPlace, 8,
     FontRole::Controls, ColourRole::Plain, LabelFit::None, true},
    {"CboExceto", FormItemKind::List, "", "Frame2", {9120, 840, 1335, 360}, 2},
    // Its right end stays beside the list.
    {"Label1",
     FormItemKind::Label,
     "Agrupar todos registros, com exceção do Registro :",
     "Frame2",
     {4080, 960, 4860, 240},
     kNoTabStop,
     FontRole::Controls,
     ColourRole::Plain,
     LabelFit::KeepRight},
    {"Frame3",
     FormItemKind::Frame,
     "3 - Arquivo Destino:",
     "",
     {0, 4440, 10695, 975}},
    {"TxtNomeArqDestino",
     FormItemKind::TextBox,
     "",
     "Frame3",
     {120, 360, 10335, 375},
     3},
    // Its caption is wider than the button.
    {"CmdExcluir",
     FormItemKind::Button,
     "Excluir Registro 51",
     "",
     {120, 6720, 1215, 735},
     9,
     FontRole::Controls,
     ColourRole::Plain,
     LabelFit::None,
     false,
     true},
    {"Label2",
     FormItemKind::Label,
     "Atualizado em 05/11/2020",
     "",
     {3720, 7080, 2610, 270},
     kNoTabStop,
     FontRole::Notice,
     ColourRole::Red,
     LabelFit::KeepLeft},
    {"CmdExecutar",
     FormItemKind::Button,
     "&Executar",
     "",
     {6600, 6720, 1215, 735},
     4},
    {"CmdNovo", FormItemKind::Button, "&Novo", "", {8040, 6720, 1215, 735}, 5},
    {"CmdFechar",
     FormItemKind::Button,
     "&Fechar",
     "",
     {9480, 6720, 1215, 735},
     6},
}};

// The item of that name; nothing when the form has none.
constexpr const FormItem* FindFormItem(std::string_view name) {
  for (const FormItem& item : kFormItems) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

constexpr const FormItem& FormItemOf(Control control) {
  return *FindFormItem(ControlName(control));
}

// The items that take the focus, in the order Tab goes through them.
constexpr std::size_t kTabStopCount = [] {
  std::size_t count = 0;
  for (const FormItem& item : kFormItems) {
    if (item.tabIndex != kNoTabStop) ++count;
  }
  return count;
}();

constexpr std::array<const FormItem*, kTabStopCount> TabOrder() {
  std::array<const FormItem*, kTabStopCount> order{};
  for (const FormItem& item : kFormItems) {
    if (item.tabIndex != kNoTabStop) {
      order[static_cast<std::size_t>(item.tabIndex)] = &item;
    }
  }
  return order;
}

// Its place within the window, whatever frame it stands in.
constexpr TwipRect PlaceInForm(const FormItem& item) {
  TwipRect place = item.place;
  if (!item.frame.empty()) {
    const TwipRect& frame = FindFormItem(item.frame)->place;
    place.left += frame.left;
    place.top += frame.top;
  }
  return place;
}

}  // namespace calvetor
