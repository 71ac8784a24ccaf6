#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

namespace calvetor {

// The documents of the origin the merge writes as they are (the hashes of
// their keys, as the checker keys them), to count the secondary's lines
// that repeat one. Eight bytes a key, kept in a list sorted once the
// origin is read: a table looked up line by line would wait on memory for
// nearly every line of a file of a million documents, while a sort and one
// walk down both lists read memory in order. The sorts run beside the
// reading, on the other core.
class DocumentKeySet {
 public:
  DocumentKeySet() = default;
  // Waits for a sort still under way.
  ~DocumentKeySet();
  DocumentKeySet(DocumentKeySet&&) = default;
  DocumentKeySet& operator=(DocumentKeySet&&) = default;

  void add(std::string_view line);
  // Starts sorting the keys added; call once after the last add, before
  // any count.
  void settle();

  // Counts the lines whose document the set holds. The keys asked are
  // counted a list of `chunkKeys` at a time, each beside the reading of
  // the next, so that a secondary far larger than the origin costs no more
  // memory than two such lists.
  class Matches {
   public:
    static constexpr std::size_t kChunkKeys = std::size_t{1} << 18;

    explicit Matches(const DocumentKeySet& set,
                     std::size_t chunkKeys = kChunkKeys)
        : set_(set), chunkKeys_(chunkKeys) {}
    // Waits for a count still under way.
    ~Matches();
    Matches(const Matches&) = delete;
    Matches& operator=(const Matches&) = delete;

    void ask(std::string_view line);
    // The count of every line asked.
    std::uint64_t total();

   private:
    // Hands the keys asked so far to a count of their own.
    void countAsked();

    const DocumentKeySet& set_;
    const std::size_t chunkKeys_;
    std::vector<std::uint64_t> asked_;
    std::future<std::uint64_t> counting_;
    std::uint64_t total_ = 0;
  };

 private:
  // How many of `asked`, sorted here, the set holds.
  std::uint64_t countIn(std::vector<std::uint64_t>& asked) const;

  // Where the sort finds it however the set is moved meanwhile.
  std::shared_ptr<std::vector<std::uint64_t>> keys_ =
      std::make_shared<std::vector<std::uint64_t>>();
  bool empty_ = true;
  std::shared_future<void> sorting_;
};

}  // namespace calvetor
