/*
 * Holds the fixed table of what users are told about each rule, and looks a row up by the rule's
 * position in its enumeration. A row carries no Rule value, so its place alone ties it to its
 * rule: a rule added, removed or moved in the enumeration needs the same change at the same place
 * here, or the rows after it describe the wrong rules. The last enumerator sets the table's size,
 * so a rule added after it must also take its place in kRuleCount. The code groups (L, E, T and so
 * on) play no part in the lookup.
 */
#include "check/rules.hpp"

namespace calvetor::check {
namespace {

// The severity column of kRules, which SeverityName writes as "erro". Each row that has it also
// has `certain` set to true. Error is the zero value of Severity as well: the compiler rejects a
// table with too many rows but accepts one with too few, and fills the missing ones at the end
// with empty texts, this severity and `certain` false.
constexpr Severity E = Severity::Error;
// The other severity, written as "aviso". It does not settle the `certain` column: L03 and O01 are
// warnings with `certain` true, while C07, C08, R08 and M01 are warnings with it false. The two
// columns are therefore set separately in each row, and a caller that needs one cannot work it out
// from the other.
constexpr Severity W = Severity::Warning;

// In the order of the Rule enumeration.
constexpr std::array<RuleDescription, kRuleCount> kRules = {{
    {"L01", E, true, "linha sem 126 colunas",
     "Corrigir tira os brancos depois da coluna 126 e completa a linha a que "
     "só falta o campo final em branco; outro tamanho vem do sistema que "
     "gravou a linha: corrija lá e gere o arquivo de novo."},
    {"L02", E, true, "quebra de linha diferente de CR LF",
     "Corrigir grava CR LF depois de cada linha."},
    {"L03", W, true, "registro 88 estadual com mais de 126 colunas",
     "Confira se o seu estado pede esse registro; os brancos depois da coluna "
     "126, Corrigir tira."},
    {"L04", E, true, "texto que não é Windows-1252 (UTF-8, BOM, UTF-16)",
     "Corrigir grava o arquivo em Windows-1252."},
    {"L05", E, true, "conteúdo depois do último registro 90",
     "Corrigir tira o que vem depois do último registro 90 (linhas vazias, a "
     "assinatura EAD)."},
    {"E01", E, true, "registro 10 ausente, repetido ou fora da primeira linha",
     "O registro 10 é a primeira linha, uma só: Corrigir põe os registros em "
     "ordem, mas não cria um registro 10 que falta; gere o arquivo de novo no "
     "sistema."},
    {"E02", E, true, "registro 11 ausente, repetido ou fora da segunda linha",
     "O registro 11 é a segunda linha, um só: Corrigir põe os registros em "
     "ordem, mas não cria um registro 11 que falta; gere o arquivo de novo no "
     "sistema."},
    {"E03", E, true, "tipos de registro fora da ordem crescente",
     "Corrigir ordena as linhas por tipo de registro."},
    {"E04", E, true, "tipo de registro desconhecido",
     "Corrija ou apague a linha no sistema que a gravou: o leiaute não tem "
     "esse tipo."},
    {"E05", E, true, "arquivo sem registro 90",
     "Corrigir grava as linhas 90 com as contagens do arquivo."},
    {"E06", E, true,
     "arquivo que não é SINTEGRA: nenhuma linha de um tipo de registro, ou "
     "binário",
     "Escolha o arquivo SINTEGRA certo: este não tem nenhuma linha de registro "
     "(um PDF, uma planilha, um arquivo compactado)."},
    {"T01", E, true,
     "CNPJ ou inscrição estadual do registro 90 diferente do registro 10",
     "Corrigir refaz o registro 90 com o CNPJ e a inscrição do registro 10; "
     "confira qual dos dois está certo."},
    {"T02", E, true,
     "total de um tipo no registro 90 diferente das linhas do arquivo",
     "Corrigir refaz as linhas 90 com as contagens das linhas gravadas."},
    {"T03", E, true, "total para os tipos 10, 11 ou 90 no registro 90",
     "Corrigir refaz as linhas 90 sem contagem para os tipos 10, 11 e 90."},
    {"T04", E, true,
     "total geral 99 ausente, errado ou fora da última linha 90",
     "Corrigir refaz as linhas 90 com o total 99 de todas as linhas do "
     "arquivo."},
    {"T05", E, true,
     "totais do registro 90 mal formados ou mais de nove por linha",
     "Corrigir refaz as linhas 90 no formato do leiaute."},
    {"T06", E, true,
     "coluna 126 do registro 90 diferente do número de linhas 90",
     "Corrigir refaz as linhas 90 com o número delas na coluna 126."},
    {"C01", E, true, "campo numérico com caracteres que não são dígitos",
     "Corrigir troca brancos à esquerda por zeros e põe zeros num valor "
     "ausente; outros caracteres, corrija no sistema de origem."},
    {"C02", E, true, "data inexistente no calendário",
     "Corrija a data no sistema que gravou o arquivo: o Calvetor nunca inventa "
     "uma data."},
    {"C03", E, true, "código fora da lista do campo",
     "Corrija o código no sistema de origem (alíquota em quatro dígitos: 17% = "
     "1700)."},
    {"C04", E, true, "campo obrigatório em branco",
     "Preencha o campo no cadastro do sistema de origem."},
    {"C05", E, true, "CFOP inválido",
     "Corrija o CFOP do documento no sistema de origem."},
    {"C06", E, true, "número de item do registro 54 inválido",
     "Numere os itens do registro 54 a partir de 001; de 991 a 999 vão só "
     "frete, seguro e despesas, sem código de produto."},
    {"C07", W, false, "CST preenchido em item acima de 990",
     "Deixe o CST em branco nos itens acima de 990."},
    {"C08", W, false, "posições reservadas não estão em branco",
     "Deixe as posições reservadas em branco."},
    {"N01", E, true, "CNPJ ou CPF com dígitos verificadores inválidos",
     "Confira o CNPJ ou o CPF no cadastro do participante."},
    {"N02", E, true, "CNPJ alfanumérico, que o validador ainda não aceita",
     "O validador ainda não aceita o CNPJ alfanumérico: siga a orientação da "
     "SEFAZ do seu estado."},
    {"U01", E, true, "sigla de UF inválida",
     "Use a sigla de uma das 27 UF, ou EX para o exterior onde o leiaute "
     "permite."},
    {"I01", E, true, "inscrição estadual fora do formato (dígitos ou ISENTO)",
     "Escreva a inscrição só com dígitos, a partir da esquerda, ou ISENTO."},
    {"I02", E, true,
     "inscrição estadual inválida para a UF (tamanho, início ou dígito)",
     "Confira a inscrição estadual no cadastro do participante (consulta do "
     "SINTEGRA da UF)."},
    {"D01", E, true, "período do registro 10 não é um mês inteiro",
     "Corrija o período do registro 10: do dia 1 ao último dia de um mês."},
    {"D02", E, true, "data fora do período do registro 10",
     "Confira a data do documento (numa entrada, a data de entrada) ou o "
     "período do registro 10."},
    {"R01", E, true, "registro 54 sem registro 50 correspondente",
     "Grave o registro 50 da nota, ou acerte o CNPJ, modelo, série, número e "
     "CFOP do item com os da nota."},
    {"R02", E, true, "registro 51 sem registro 50 correspondente",
     "O 51 precisa de um 50 de modelo 01 com a mesma UF, CNPJ, data, série, "
     "número, CFOP e situação."},
    {"R03", E, true, "registro 53 sem registro 50 correspondente",
     "O 53 precisa de um 50 com a mesma data, UF, modelo, série, número, CFOP "
     "e emitente."},
    {"R04", E, true, "registro 71 sem registro 70 correspondente",
     "Grave o registro 70 do conhecimento de transporte, ou acerte a chave do "
     "71 com a dele."},
    {"R05", E, true, "código de produto sem registro 75 correspondente",
     "Grave o registro 75 do produto, com o código escrito exatamente igual."},
    {"R06", E, true, "registro 75 sem uso em outro registro",
     "Corrigir tira o registro 75 que nenhum registro usa."},
    {"R07", E, true, "documento repetido: linha idêntica a uma anterior",
     "Corrigir tira a linha repetida e fica com a primeira."},
    {"R08", W, false, "documento repetido com outros valores",
     "Confira qual das linhas está certa e corrija no sistema de origem; "
     "totais de dois sistemas talvez precisem ser somados."},
    {"R09", E, true, "registro 60A, 60D ou 60I sem registro 60M do dia e ECF",
     "Grave o registro 60M do dia e do equipamento."},
    {"O01", W, true, "linha fora da ordem dentro do seu tipo",
     "Corrigir ordena as linhas dentro do tipo."},
    {"M01", W, false, "registro 88 \"sem movimento\" ao lado de movimento",
     "Tire o registro 88 de sem movimento: o arquivo tem movimento."},
}};

}  // namespace

// The reference points into a constexpr table at namespace scope, and the texts in it are views of
// string literals, so a caller may keep either for the whole run without copying. Nothing is built
// or allocated by a call. `rule` must be one of the enumerators: a number cast to Rule from
// elsewhere has to be checked against kRuleCount first, because the lookup does not check it.
const RuleDescription& RuleInfo(Rule rule) {
  // Rule is a scoped enumeration and does not convert to an index by itself, hence the cast. The
  // enumerators have no explicit values and count up from 0: TypeOrder is 7 and picks the eighth
  // row, E03, and NoMovementBesideMovement is 42 and picks the last of the 43, M01. An explicit
  // value given to an enumerator would break this match.
  return kRules[static_cast<std::size_t>(rule)];
}

}  // namespace calvetor::check
