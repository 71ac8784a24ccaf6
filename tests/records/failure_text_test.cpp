/*
 * Pins down what a user reads when a merge fails. The parameterised test builds a Failure per case
 * and compares the full Portuguese sentence from DescribeFailure; a separate test checks which
 * FailureKind a system error becomes, for writing and for reading.
 */
#include <gtest/gtest.h>

#include "records/failure.hpp"

namespace calvetor {
namespace {

// The braces set one file; the second role and path are assigned afterwards, and the sentence then
// names both files.
Failure SameFile(const char* origin, const char* secondary) {
  Failure failure{FailureKind::SameFile, FileRole::Origin, origin};
  failure.otherRole = FileRole::Secondary;
  failure.otherPath = secondary;
  return failure;
}

struct TextCase {
  Failure failure;
  std::string sentence;
  // The cases have no names of their own and run under an index, so the printed sentence is what
  // identifies a failing one.
  friend void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.sentence;
  }
};

class FailureText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FailureText, OneSentenceWithRolePathLineAndReason) {
  EXPECT_EQ(DescribeFailure(GetParam().failure), GetParam().sentence);
}

// The fourth value is the line number: 7 adds ", linha 7", while 0 or no value adds nothing. The
// fifth does not show in the sentence. Paths appear as given, so "./a.txt" is not resolved even
// where both names mean the same file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FailureText,
    ::testing::Values(
        TextCase{
            {FailureKind::FileNotFound, FileRole::Origin, "/d/a.txt", 0, 2},
            "Erro no arquivo ORIGEM \"/d/a.txt\": arquivo não encontrado."},
        TextCase{
            {FailureKind::DiskFull, FileRole::Destination, "/d/c.txt", 0, 28},
            "Erro no arquivo DESTINO \"/d/c.txt\": disco cheio."},
        TextCase{
            {FailureKind::PermissionDenied, FileRole::Secondary,
             u8"/d/São b.txt", 0, 13},
            "Erro no arquivo SECUNDÁRIO \"/d/São b.txt\": permissão negada."},
        TextCase{
            {FailureKind::LineTooLong, FileRole::Origin, "/d/a.txt", 7, 0},
            "Erro no arquivo ORIGEM \"/d/a.txt\", linha 7: a linha tem mais "
            "de 65.536 caracteres, não é um arquivo SINTEGRA."},
        TextCase{
            {FailureKind::AlreadyExists, FileRole::Destination, "/d/c.txt"},
            "Erro no arquivo DESTINO \"/d/c.txt\": o arquivo já existe e "
            "não será substituído."},
        TextCase{
            {FailureKind::FileNotFound, FileRole::Merged, "/d/c.txt", 0, 2},
            "Erro no arquivo AGRUPADO \"/d/c.txt\": arquivo não encontrado."},
        TextCase{
            {FailureKind::Cancelled, FileRole::Record51Copy,
             "/d/c Sem Registro 51.txt"},
            "Erro no arquivo SEM REGISTRO 51 \"/d/c Sem Registro 51.txt\": "
            "processamento cancelado pelo usuário."},
        TextCase{SameFile("/d/a.txt", "./a.txt"),
                 "Erro nos arquivos ORIGEM \"/d/a.txt\" e SECUNDÁRIO "
                 "\"./a.txt\": os dois são o mesmo arquivo."}));

// Reading and writing have separate mappings because one code can mean different things: ENOENT is
// a missing file when reading, but a missing path when writing, where the file itself may be new.
TEST(FailureKinds, SystemErrorsMapToWhatUsersUnderstand) {
  EXPECT_EQ(KindOfWriteError(ENOSPC), FailureKind::DiskFull);
  // A file grown past the size limit is reported to the user in the same way as a full disk.
  EXPECT_EQ(KindOfWriteError(EFBIG), FailureKind::DiskFull);
  EXPECT_EQ(KindOfWriteError(EROFS), FailureKind::PermissionDenied);
  EXPECT_EQ(KindOfWriteError(ENOENT), FailureKind::PathNotFound);
  EXPECT_EQ(KindOfReadError(ENOENT), FailureKind::FileNotFound);
  EXPECT_EQ(KindOfReadError(EACCES), FailureKind::PermissionDenied);
  EXPECT_EQ(KindOfReadError(EIO), FailureKind::ReadFailed);
}

}  // namespace
}  // namespace calvetor
