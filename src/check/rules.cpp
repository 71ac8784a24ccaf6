#include "check/rules.hpp"

namespace calvetor::check {
namespace {

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// In the order of the Rule enumeration.
constexpr std::array<RuleDescription, kRuleCount> kRules = {{
    {"L01", E, true, "linha sem 126 colunas"},
    {"L02", E, true, "quebra de linha diferente de CR LF"},
    {"L03", W, true, "registro 88 estadual com mais de 126 colunas"},
    {"L04", E, true, "texto que não é Windows-1252 (UTF-8, BOM, UTF-16)"},
    {"L05", E, true, "conteúdo depois do último registro 90"},
    {"E01", E, true, "registro 10 ausente, repetido ou fora da primeira linha"},
    {"E02", E, true, "registro 11 ausente, repetido ou fora da segunda linha"},
    {"E03", E, true, "tipos de registro fora da ordem crescente"},
    {"E04", E, true, "tipo de registro desconhecido"},
    {"E05", E, true, "arquivo sem registro 90"},
    {"E06", E, true,
     "arquivo que não é SINTEGRA: nenhuma linha de um tipo de registro, ou "
     "binário"},
    {"T01", E, true,
     "CNPJ ou inscrição estadual do registro 90 diferente do registro 10"},
    {"T02", E, true,
     "total de um tipo no registro 90 diferente das linhas do arquivo"},
    {"T03", E, true, "total para os tipos 10, 11 ou 90 no registro 90"},
    {"T04", E, true,
     "total geral 99 ausente, errado ou fora da última linha 90"},
    {"T05", E, true,
     "totais do registro 90 mal formados ou mais de nove por linha"},
    {"T06", E, true,
     "coluna 126 do registro 90 diferente do número de linhas 90"},
    {"C01", E, true, "campo numérico com caracteres que não são dígitos"},
    {"C02", E, true, "data inexistente no calendário"},
    {"C03", E, true, "código fora da lista do campo"},
    {"C04", E, true, "campo obrigatório em branco"},
    {"C05", E, true, "CFOP inválido"},
    {"C06", E, true, "número de item do registro 54 inválido"},
    {"C07", W, false, "CST preenchido em item acima de 990"},
    {"C08", W, false, "posições reservadas não estão em branco"},
    {"N01", E, true, "CNPJ ou CPF com dígitos verificadores inválidos"},
    {"N02", E, true, "CNPJ alfanumérico, que o validador ainda não aceita"},
    {"U01", E, true, "sigla de UF inválida"},
    {"I01", E, true, "inscrição estadual fora do formato (dígitos ou ISENTO)"},
    {"I02", E, true,
     "inscrição estadual inválida para a UF (tamanho, início ou dígito)"},
    {"D01", E, true, "período do registro 10 não é um mês inteiro"},
    {"D02", E, true, "data fora do período do registro 10"},
    {"R01", E, true, "registro 54 sem registro 50 correspondente"},
    {"R02", E, true, "registro 51 sem registro 50 correspondente"},
    {"R03", E, true, "registro 53 sem registro 50 correspondente"},
    {"R04", E, true, "registro 71 sem registro 70 correspondente"},
    {"R05", E, true, "código de produto sem registro 75 correspondente"},
    {"R06", E, true, "registro 75 sem uso em outro registro"},
    {"R07", E, true, "documento repetido: linha idêntica a uma anterior"},
    {"R08", W, false, "documento repetido com outros valores"},
    {"R09", E, true, "registro 60A, 60D ou 60I sem registro 60M do dia e ECF"},
    {"O01", W, true, "linha fora da ordem dentro do seu tipo"},
    {"M01", W, false, "registro 88 \"sem movimento\" ao lado de movimento"},
}};

}  // namespace

const RuleDescription& RuleInfo(Rule rule) {
  return kRules[static_cast<std::size_t>(rule)];
}

}  // namespace calvetor::check
