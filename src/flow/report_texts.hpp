#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "jobs/jobs.hpp"
#include "flow/file_report.hpp"

namespace calvetor {

// The report window's title: "Verificação - <file name>".
std::string ReportTitle(const std::filesystem::path& path);

// The line over the table: the counts of errors and warnings, and what
// "Corrigir" would do with them; for a repaired copy, where it was written
// and how many changes it holds first.
std::string ReportSummary(const FileReport& report);

// Over the line view: "Linha 12, registro 54, campo CFOP, colunas 28-31".
std::string FindingPlaceText(const check::Finding& finding);

// The line's bytes as characters of Windows-1252, one per column, so that
// the ruler over it stays true: a control byte or a byte with no character
// shows as a middle dot.
std::string LineCellsText(std::string_view bytes);

// What the line view shows when the line cannot be read again.
inline constexpr std::string_view kLineUnreadableText =
    "(linha não disponível: o arquivo mudou ou não pode mais ser lido)";

inline constexpr std::string_view kReportRepairButton = "Corrigir";
inline constexpr std::string_view kReportSaveButton = "Salvar relatório…";
inline constexpr std::string_view kReportCloseButton = "Fechar";
inline constexpr std::string_view kOpenReportButton = "Ver relatório";
inline constexpr std::string_view kSaveReportTitle = "Salvar relatório";
inline constexpr std::string_view kCheckFileTitle = "Verificar arquivo";
inline constexpr std::string_view kRepairFileTitle = "Corrigir arquivo";

// Where the dialog proposes to save a file's report: beside it, its name
// less ".txt" followed by " Verificação.csv".
std::filesystem::path SuggestedReportPath(const std::filesystem::path& path);

std::string ReportSavedMessage(const std::filesystem::path& path);

// After "Corrigir", when the copy holds no problem at all: `errorsBefore`
// are those the file's report counted, all gone.
std::string RepairCleanMessage(const std::filesystem::path& copy,
                               std::uint64_t repairs,
                               std::uint64_t errorsBefore);

// After "Corrigir", when the copy was written but its check did not end:
// `why` says why.
std::string RepairUncheckedMessage(const std::filesystem::path& copy,
                                   std::uint64_t repairs,
                                   const std::string& why);

inline constexpr std::string_view kCheckCancelledMessage =
    "Verificação cancelada.";

}  // namespace calvetor
