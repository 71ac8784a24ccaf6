#pragma once

#include <string>

namespace calvetor::testing {

// The rows of the window's state table, as FakeWindowView::Row() reads
// them: written out here, apart from the flow's own table, to check it.
inline const std::string kReady =
    "arrow, Executar on, Novo on, Fechar on, Excluir hidden, inputs on";
inline const std::string kChecking =
    "busy, Executar off, Novo off, Fechar off, Excluir hidden, inputs on";
inline const std::string kMerging =
    "busy, Executar off, Novo off, Fechar off, Excluir hidden, inputs off";
inline const std::string kRefused =
    "arrow, Executar on, Novo off, Fechar off, Excluir hidden, inputs on";
inline const std::string kMerged =
    "arrow, Executar off, Novo on, Fechar on, Excluir shown, inputs on";
inline const std::string kFailed =
    "arrow, Executar off, Novo on, Fechar on, Excluir hidden, inputs on";
inline const std::string kRemoving =
    "busy, Executar off, Novo off, Fechar off, Excluir shown off, inputs off";

}  // namespace calvetor::testing
