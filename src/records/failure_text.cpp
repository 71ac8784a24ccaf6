/*
 * Puts a Failure into Portuguese words, using only what the value itself carries. DescribeFailure
 * joins the file or files, the line and the reason into a sentence, while FailureReason gives the
 * reason alone. Both take the reason from one switch over the failure's kind, so the two wordings
 * cannot drift apart.
 */
#include <string>

#include "records/failure.hpp"

namespace calvetor {
namespace {

// Of a file of text of another kind, whatever is asked of it.
constexpr const char* kNoRecordLine =
    "nenhuma linha é de um tipo de registro SINTEGRA";

// "o arquivo ORIGEM está em UTF-8"; empty for the layout's own encoding.
std::string EncodingOf(FileRole role, TextEncoding encoding) {
  const std::string file = "o arquivo " + RoleName(role) + " está em ";
  switch (encoding) {
    case TextEncoding::Windows1252:
      // The empty text stands for "nothing to note", and EncodingNote tests for it.
      return "";
    case TextEncoding::Utf8:
      return file + "UTF-8";
    case TextEncoding::Utf8WithMark:
      return file + "UTF-8, com a marca BOM no início";
    case TextEncoding::Utf16:
      return file + "UTF-16";
  }
  return "";
}

// Each text starts in lower case and has no full stop, because DescribeFailure sets it after a
// colon and adds the stop itself. A new kind's text must keep to this.
std::string Reason(const Failure& failure) {
  switch (failure.kind) {
    case FailureKind::FileNotFound:
      return "arquivo não encontrado";
    case FailureKind::PathNotFound:
      return "pasta não encontrada";
    case FailureKind::PermissionDenied:
      return "permissão negada";
    case FailureKind::IsDirectory:
      return "o caminho é de uma pasta, não de um arquivo";
    case FailureKind::NotRegularFile:
      return "o caminho não é de um arquivo comum";
    case FailureKind::BadFileName:
      return "nome de arquivo inválido";
    case FailureKind::DiskFull:
      return "disco cheio";
    case FailureKind::ReadFailed:
      // The errno value is shown as a bare number; it reads 0 when the failure carries none.
      return "erro de leitura (código " + std::to_string(failure.systemError) +
             ")";
    case FailureKind::WriteFailed:
      return "erro de gravação (código " + std::to_string(failure.systemError) +
             ")";
    case FailureKind::AlreadyExists:
      return "o arquivo já existe e não será substituído";
    case FailureKind::EmptyFile:
      return "o arquivo está vazio";
    case FailureKind::MissingHeader:
      return "o arquivo não começa por um registro tipo 10, "
             "não é um arquivo SINTEGRA";
    case FailureKind::LineTooLong:
      return "a linha tem mais de 65.536 caracteres, "
             "não é um arquivo SINTEGRA";
    case FailureKind::CountTooLarge:
      return "o total de linhas passa de 99.999.999, "
             "o limite do registro tipo 90";
    case FailureKind::InputChanged:
      return "o arquivo foi alterado durante o processamento";
    case FailureKind::InUse:
      return "o arquivo está sendo usado por outro programa";
    case FailureKind::NetworkLost:
      return "a conexão com a pasta de rede foi perdida";
    case FailureKind::SameFile:
      return "os dois são o mesmo arquivo";
    case FailureKind::OutOfMemory:
      return "memória insuficiente para processar o arquivo";
    case FailureKind::Cancelled:
      return "processamento cancelado pelo usuário";
    case FailureKind::NotRecordFile:
      // The constant is a plain char pointer, so it has to become a std::string before + can join
      // a literal to it.
      return std::string(kNoRecordLine) +
             "; agrupá-lo daria uma cópia da origem";
    case FailureKind::NothingToRepair:
      return std::string(kNoRecordLine) + "; não há o que corrigir";
    case FailureKind::DifferentCompany: {
      // The encodings come first, since they may explain why the records differ. With only the
      // second file in UTF-8 the reason begins "o arquivo SECUNDÁRIO está em UTF-8; os registros
      // 10 não são". With both in Windows-1252 the note is empty and its "; " is left out.
      std::string note = EncodingNote(failure.role, failure.encoding,
                                      failure.otherRole.value_or(failure.role),
                                      failure.otherEncoding);
      if (!note.empty()) note += "; ";
      return note + "os registros 10 não são da mesma empresa e período (" +
             failure.detail + ")";
    }
    case FailureKind::Utf16Text:
      return "o arquivo está em UTF-16 (Unicode) e não pode ser lido como "
             "arquivo SINTEGRA; \"Corrigir\" (calvetor-cli fix) grava uma "
             "cópia dele em Windows-1252";
    case FailureKind::BinaryData:
      return "o arquivo é binário (tem bytes nulos), não um arquivo texto "
             "SINTEGRA";
  }
  // Reached only by a value that is none of the enumerators above.
  return "erro desconhecido";
}

}  // namespace

std::string EncodingNote(FileRole role, TextEncoding encoding,
                         FileRole otherRole, TextEncoding otherEncoding) {
  const std::string first = EncodingOf(role, encoding);
  const std::string second = EncodingOf(otherRole, otherEncoding);
  // With one side empty the sum is just the other side, and with both empty it is empty, so " e "
  // appears only between two real notes.
  if (first.empty() || second.empty()) return first + second;
  return first + " e " + second;
}

std::string PathText(const std::filesystem::path& path) {
  // u8string gives UTF-8 on every system, where string() on Windows would use the system's code
  // page. Its char8_t elements do not convert to std::string directly, hence the copy, which
  // leaves the bytes unchanged.
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::string RoleName(FileRole role) {
  switch (role) {
    case FileRole::Origin:
      return "ORIGEM";
    case FileRole::Secondary:
      return "SECUNDÁRIO";
    case FileRole::Destination:
      return "DESTINO";
    case FileRole::Merged:
      return "AGRUPADO";
    case FileRole::Record51Copy:
      return "SEM REGISTRO 51";
    case FileRole::Checked:
      // No name for this role: Named then writes the quoted path alone.
      return "";
  }
  return "";
}

namespace {

// "ORIGEM \"a.txt\"", or the path alone for a role without a name.
std::string Named(FileRole role, const std::filesystem::path& path) {
  const std::string name = RoleName(role);
  return (name.empty() ? "" : name + " ") + "\"" + PathText(path) + "\"";
}

}  // namespace

// A line of 7 and the kind LineTooLong give: Erro no arquivo ORIGEM "a.txt", linha 7: a linha tem
// mais de 65.536 caracteres, não é um arquivo SINTEGRA.
std::string DescribeFailure(const Failure& failure) {
  std::string text = "Erro no arquivo " + Named(failure.role, failure.path);
  // The presence of otherRole, not the kind, decides that two files are named; the plural opening
  // then replaces the one built above.
  if (failure.otherRole) {
    text = "Erro nos arquivos " + Named(failure.role, failure.path) + " e " +
           Named(*failure.otherRole, failure.otherPath);
  }
  // Lines count from 1, so 0 means that no single line is at fault and none is mentioned.
  if (failure.line > 0) {
    text += ", linha " + std::to_string(failure.line);
  }
  text += ": " + Reason(failure) + ".";
  return text;
}

// The line number is left out along with the path, so a caller that needs it must take it from
// failure.line.
std::string FailureReason(const Failure& failure) { return Reason(failure); }

}  // namespace calvetor
