// The one line reader of the program's 8-bit text files (model files, airfoil files).
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace tarolin {

// Splits text into lines, block by block. A line ends at a carriage return, at a line feed, or
// at the pair CR LF (also when a block boundary falls between them); character 26 ends the
// text. A last line without a line end still counts.
class ZeilenLeser {
 public:
  // Takes the next block; `zeile` receives each completed line without its line end (valid
  // only during the call). Returns false once character 26 has ended the text.
  template <typename F>
  bool Weiter(std::string_view bytes, F&& zeile);
  // Ends the text: a last line without a line end is handed over too.
  template <typename F>
  void Abschluss(F&& zeile);

 private:
  std::string rest_;  // the begun line, when it started in an earlier block
  bool begonnen_ = false;
  bool nachCR_ = false;  // the last byte was a CR: an LF now completes that line end
  bool ende_ = false;
};

template <typename F>
bool ZeilenLeser::Weiter(std::string_view bytes, F&& zeile) {
  // The next CR, LF and character 26 at or after the current position (or the block's end),
  // each searched again only once the reading has passed it: a few memchr calls per line
  // instead of testing every byte against all three.
  const char* const blockEnde = bytes.data() + bytes.size();
  const char* naechstes[3] = {nullptr, nullptr, nullptr};
  auto suche = [&](int k, char c) {
    if (naechstes[k] == nullptr || naechstes[k] < bytes.data()) {
      const void* p =
          std::memchr(bytes.data(), c, static_cast<std::size_t>(blockEnde - bytes.data()));
      naechstes[k] = p ? static_cast<const char*>(p) : blockEnde;
    }
    return naechstes[k];
  };
  while (!ende_ && !bytes.empty()) {
    if (nachCR_) {
      nachCR_ = false;
      if (bytes.front() == '\n') {
        bytes.remove_prefix(1);
        continue;
      }
    }
    const char* naechstesEnde = std::min({suche(0, '\r'), suche(1, '\n'), suche(2, '\x1a')});
    const auto halt = static_cast<std::size_t>(naechstesEnde - bytes.data());
    const std::string_view text = bytes.substr(0, halt);
    if (halt == bytes.size()) {
      rest_.append(text);
      begonnen_ = begonnen_ || !text.empty();
      break;
    }
    const char c = bytes[halt];
    bytes.remove_prefix(halt + 1);
    if (c == '\x1a') {
      rest_.append(text);
      begonnen_ = begonnen_ || !text.empty();
      ende_ = true;
      break;
    }
    // A lone LF ends a line too: files from other systems would otherwise load as one line.
    nachCR_ = c == '\r';
    if (rest_.empty()) {
      zeile(text);
    } else {
      rest_.append(text);
      zeile(std::string_view(rest_));
      rest_.clear();
    }
    begonnen_ = false;
  }
  return !ende_;
}

template <typename F>
void ZeilenLeser::Abschluss(F&& zeile) {
  if (begonnen_) zeile(std::string_view(rest_));
  rest_.clear();
  begonnen_ = false;
}

}  // namespace tarolin
