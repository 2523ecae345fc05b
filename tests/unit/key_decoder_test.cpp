#include "common/console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvix {
namespace {

std::vector<std::string> names(const std::vector<Key>& keys) {
  std::vector<std::string> named;
  for (const Key& key : keys) named.push_back(key_name(key));
  return named;
}

struct BytesCase {
  const char* name;
  std::string bytes;                // sent at once
  std::vector<std::string> keys;    // in the key notation
};

class TerminalBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(TerminalBytes, AreTheKeysTheyStandFor) {
  EXPECT_EQ(names(decode_terminal_bytes(GetParam().bytes)), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TerminalBytes,
    ::testing::Values(
        // The editing keys as VT220 and most terminals send them.
        BytesCase{"Home1", "\x1b[1~", {"<Home>"}}, BytesCase{"End4", "\x1b[4~", {"<End>"}},
        BytesCase{"Insert", "\x1b[2~", {"<Ins>"}}, BytesCase{"Delete", "\x1b[3~", {"<Del>"}},
        BytesCase{"PageUp", "\x1b[5~", {"<PgUp>"}}, BytesCase{"PageDown", "\x1b[6~", {"<PgDn>"}},
        BytesCase{"Home7", "\x1b[7~", {"<Home>"}}, BytesCase{"End8", "\x1b[8~", {"<End>"}},
        // Cursor keys in normal and in application mode.
        BytesCase{"UpCsi", "\x1b[A", {"<Up>"}}, BytesCase{"DownSs3", "\x1bOB", {"<Down>"}},
        BytesCase{"RightCsi", "\x1b[C", {"<Right>"}}, BytesCase{"LeftSs3", "\x1bOD", {"<Left>"}},
        BytesCase{"HomeCsi", "\x1b[H", {"<Home>"}}, BytesCase{"EndSs3", "\x1bOF", {"<End>"}},
        // Modifiers leave the key as it is.
        BytesCase{"CtrlUp", "\x1b[1;5A", {"<Up>"}},
        BytesCase{"ShiftDelete", "\x1b[3;2~", {"<Del>"}},
        // Function keys: SS3, VT220, the Linux console.
        BytesCase{"F1Ss3", "\x1bOP", {"<F1>"}}, BytesCase{"F4Ss3", "\x1bOS", {"<F4>"}},
        BytesCase{"F1Vt", "\x1b[11~", {"<F1>"}}, BytesCase{"F5", "\x1b[15~", {"<F5>"}},
        BytesCase{"F6", "\x1b[17~", {"<F6>"}}, BytesCase{"F10", "\x1b[21~", {"<F10>"}},
        BytesCase{"F11", "\x1b[23~", {"<F11>"}}, BytesCase{"F12", "\x1b[24~", {"<F12>"}},
        BytesCase{"F1Linux", "\x1b[[A", {"<F1>"}}, BytesCase{"F5Linux", "\x1b[[E", {"<F5>"}},
        // The keypad in application mode types what its keys show.
        BytesCase{"KeypadEnter", "\x1bOM", {"<Enter>"}}, BytesCase{"Keypad0", "\x1bOp", {"0"}},
        BytesCase{"Keypad9", "\x1bOy", {"9"}}, BytesCase{"KeypadMinus", "\x1bOm", {"-"}},
        // Sequences of no key the suite knows: one unknown key, never letters.
        BytesCase{"UnknownTilde", "\x1b[99~", {"<Unknown>"}},
        BytesCase{"BackTab", "\x1b[Z", {"<Unknown>"}},
        BytesCase{"PrivateParameters", "\x1b[?1;2c", {"<Unknown>"}},
        BytesCase{"PasteStart", "\x1b[200~", {"<Unknown>"}},
        BytesCase{"UnknownSs3", "\x1bOz", {"<Unknown>"}},
        BytesCase{"LinuxBeyondF5", "\x1b[[Z", {"<Unknown>"}},
        BytesCase{"Overlong", "\x1b[1;2;3;4;5;6;7;8;9~", {"<Unknown>"}},
        // Cut short: by the end of the input, or by a key that cannot belong.
        BytesCase{"CsiAlone", "\x1b[", {"<Unknown>"}},
        BytesCase{"SsThreeAlone", "\x1bO", {"<Unknown>"}},
        BytesCase{"CutBeforeFinal", "\x1b[1", {"<Unknown>"}},
        BytesCase{"CutByEnter", "\x1b[1\r", {"<Unknown>", "<Enter>"}},
        // ESC alone, twice, or before a key that starts no sequence.
        BytesCase{"LoneEsc", "\x1b", {"<Esc>"}},
        BytesCase{"TwoEsc", "\x1b\x1b", {"<Esc>", "<Esc>"}},
        BytesCase{"EscThenLetter", "\x1bx", {"<Esc>", "x"}},
        BytesCase{"EscBeforeASequence", "\x1b\x1b[4~", {"<Esc>", "<End>"}},
        // Keys around a sequence stay as they are.
        BytesCase{"AroundASequence", "a\x1b[4~b[", {"a", "<End>", "b", "["}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A key read at a time.
struct Timed {
  Key key;
  long at_ms;
};

std::vector<std::string> decode(const std::vector<Timed>& input, long end_ms) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (const Timed& timed : input) {
    for (const Key& key : decoder.feed(timed.key, timed.at_ms)) keys.push_back(key);
  }
  for (const Key& key : decoder.flush(end_ms)) keys.push_back(key);
  return names(keys);
}

const Key kEsc(1, kEscChar);

// What belongs to a sequence is told by the time: each of its keys within
// the gap after the one before; a user's ESC then "[" are two keys.
TEST(KeyDecoderTime, ASequenceIsMadeOfKeysThatFollowAtOnce) {
  constexpr long gap = KeyDecoder::kSequenceGapMs;
  EXPECT_EQ(decode({{kEsc, 0}, {"[", 10}, {"4", 20}, {"~", 30}}, 100),
            (std::vector<std::string>{"<End>"}));
  EXPECT_EQ(decode({{kEsc, 0}, {"[", gap + 1}, {"4", gap + 2}}, 100),
            (std::vector<std::string>{"<Esc>", "[", "4"}));
  EXPECT_EQ(decode({{kEsc, 0}, {"[", 10}, {"4", 10 + gap + 1}}, 100),
            (std::vector<std::string>{"<Unknown>", "4"}));
  EXPECT_EQ(decode({{kEsc, 0}, {extended_key(scan::kUp), 5}}, 100),
            (std::vector<std::string>{"<Esc>", "<Up>"}));
}

// A lone ESC is ESC as soon as the gap has passed, and not before.
TEST(KeyDecoderTime, ALoneEscWaitsOnlyTheGap) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed(kEsc, 1000).empty());
  EXPECT_EQ(decoder.deadline(), 1000 + KeyDecoder::kSequenceGapMs);
  EXPECT_TRUE(decoder.flush(1000 + KeyDecoder::kSequenceGapMs - 1).empty());
  EXPECT_EQ(decoder.flush(1000 + KeyDecoder::kSequenceGapMs), (std::vector<Key>{kEsc}));
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  EXPECT_EQ(decoder.feed("a", 2000), (std::vector<Key>{"a"}));
}

}  // namespace
}  // namespace quorvix
