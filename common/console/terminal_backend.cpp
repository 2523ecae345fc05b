#include "common/console/terminal_backend.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <langinfo.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/console/cp437.h"
#include "common/console/key_decoder.h"

// Functions, not macros: curses names such as border() must not rewrite ours.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace quorvix {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The screen is sent to the terminal at most this often while a program draws;
// waits for keys and pauses always show it first.
constexpr auto kRefreshInterval = std::chrono::milliseconds(15);
// One blocking read of a key lasts at most this long, so a signal is noticed soon.
constexpr int kKeyWaitMs = 100;
// A pause sleeps in pieces of at most this length, so a signal is noticed soon.
constexpr auto kPauseChunk = std::chrono::microseconds(50'000);
constexpr int kEscDelayMs = 25;
constexpr long kDefaultPauseStepUs = 500;
constexpr int kMinColumns = kColumns;
constexpr int kMinRows = kRows - 1;  // row 25 is always blank in this suite

// The only way a signal handler may tell the program anything: it records the
// signal here and the next backend call turns it into ConsoleStop. This is the
// one piece of mutable global state of the suite, and it has to be global
// because a signal handler can reach nothing else.
volatile std::sig_atomic_t g_stop_signal = 0;

constexpr std::array<int, 3> kStopSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void on_stop_signal(int signal_number) {
  if (g_stop_signal != 0) {
    // A second signal while the first is still unanswered: the program is not
    // reaching the console, so let the signal do what it does by default.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
    return;
  }
  g_stop_signal = signal_number;
}

void throw_if_signalled() {
  if (g_stop_signal != 0) throw ConsoleStop{ConsoleStop::Reason::Signal};
}

// Installs the stop handlers for its lifetime and puts the previous ones back.
// Installed before curses starts, so curses keeps its hands off these signals.
class SignalGuard {
 public:
  SignalGuard() {
    g_stop_signal = 0;
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read or sleep returns early
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
      sigaction(kStopSignals[i], &action, &previous_[i]);
    }
  }
  ~SignalGuard() {
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
      sigaction(kStopSignals[i], &previous_[i], nullptr);
    }
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  std::array<struct sigaction, kStopSignals.size()> previous_{};
};

bool locale_is_utf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

// The user's locale, so wide characters reach the terminal; when it is not a
// UTF-8 one, the character type of C.UTF-8 (the box glyphs need UTF-8).
void select_locale() {
  std::setlocale(LC_ALL, "");
  if (!locale_is_utf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A curses session on the process's terminal: started in the constructor,
// ended (terminal restored) in the destructor.
class CursesSession {
 public:
  CursesSession() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
      throw TerminalError(
          "Quorvix needs a terminal: standard input and output must both be a terminal.");
    }
    select_locale();
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
      const char* term = std::getenv("TERM");
      throw TerminalError("Quorvix cannot use this terminal (TERM=" +
                          std::string(term != nullptr ? term : "") + ").");
    }
    set_term(screen_);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(kEscDelayMs);
    if (has_colors()) start_color();
  }
  ~CursesSession() {
    curs_set(1);
    endwin();
    delscreen(screen_);
  }
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

 private:
  SCREEN* screen_ = nullptr;
};

// Turns the PC colour codes into curses colours, colour pairs and attributes.
class Palette {
 public:
  Palette() : colours_(has_colors()), bright_(colours_ && COLORS >= 16) {}

  // The attributes and colour pair that show a cell's colours.
  std::pair<attr_t, short> style(int fg, int bg, bool blink) {
    attr_t attrs = blink ? A_BLINK : A_NORMAL;
    if (!colours_) {
      if (bg != 0) attrs |= A_REVERSE;
      return {attrs, 0};
    }
    if (fg >= 8 && !bright_) attrs |= A_BOLD;
    return {attrs, pair_for(curses_colour(fg), curses_colour(bg))};
  }

 private:
  static constexpr std::array<short, 8> kBase{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,
                                              COLOR_CYAN,  COLOR_RED,     COLOR_MAGENTA,
                                              COLOR_YELLOW, COLOR_WHITE};

  // Bright colours are the terminal's colours 8-15 where it has them; else the
  // dim colour (the bold attribute brightens foregrounds).
  short curses_colour(int pc) const {
    short base = kBase[static_cast<std::size_t>(pc & 7)];
    return static_cast<short>(pc >= 8 && bright_ ? base + 8 : base);
  }

  // Pairs are made the first time a combination is shown; when the terminal
  // has no pairs left, its default pair stands in.
  short pair_for(short fg, short bg) {
    short& pair = pairs_[static_cast<std::size_t>(fg * 16 + bg)];
    if (pair == 0 && next_pair_ < COLOR_PAIRS && next_pair_ <= 32767) {
      pair = static_cast<short>(next_pair_++);
      init_pair(pair, fg, bg);
    }
    return pair;
  }

  bool colours_;
  bool bright_;
  std::array<short, 256> pairs_{};
  int next_pair_ = 1;
};

// Where the 25 x 80 model lies on the terminal.
struct Layout {
  int lines = 0;
  int columns = 0;
  int top = 0;           // terminal row of model row 1
  int left = 0;          // terminal column of model column 1
  int shown_rows = kRows;

  bool too_small() const { return lines < kMinRows || columns < kMinColumns; }
  bool covers_model(int y, int x) const {
    return y >= top && y < top + shown_rows && x >= left && x < left + kColumns;
  }
};

Layout current_layout() {
  Layout layout;
  getmaxyx(stdscr, layout.lines, layout.columns);
  layout.shown_rows = std::min(layout.lines, kRows);
  layout.top = std::max(0, (layout.lines - kRows) / 2);
  layout.left = std::max(0, (layout.columns - kColumns) / 2);
  return layout;
}

std::string size_text(const Layout& layout) {
  return std::to_string(layout.columns) + " x " + std::to_string(layout.lines);
}

std::optional<Key> function_key(wint_t code) {
  switch (code) {
    case KEY_UP: return extended_key(scan::kUp);
    case KEY_DOWN: return extended_key(scan::kDown);
    case KEY_LEFT: return extended_key(scan::kLeft);
    case KEY_RIGHT: return extended_key(scan::kRight);
    case KEY_HOME: case KEY_A1: return extended_key(scan::kHome);
    case KEY_END: case KEY_C1: return extended_key(scan::kEnd);
    case KEY_PPAGE: case KEY_A3: return extended_key(scan::kPageUp);
    case KEY_NPAGE: case KEY_C3: return extended_key(scan::kPageDown);
    case KEY_IC: return extended_key(scan::kInsert);
    case KEY_DC: return extended_key(scan::kDelete);
    case KEY_F(11): return extended_key(scan::kF11);
    case KEY_F(12): return extended_key(scan::kF12);
    case KEY_ENTER: return Key(1, kEnterChar);
    case KEY_BACKSPACE: return Key(1, kBackspaceChar);
    default: break;
  }
  if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(10))) {
    return extended_key(static_cast<char>(scan::kF1 + (code - KEY_F(1))));
  }
  return std::nullopt;
}

std::optional<Key> character_key(wint_t character) {
  switch (character) {
    case L'\n': case L'\r': return Key(1, kEnterChar);
    case 127: case 8: return Key(1, kBackspaceChar);
    case 0: return std::nullopt;  // a lone NUL would read as half an extended key
    default: break;
  }
  std::optional<unsigned char> byte = unicode_to_cp437(static_cast<char32_t>(character));
  if (!byte) return std::nullopt;
  return Key(1, static_cast<char>(*byte));
}

// The characters that show the 256 glyphs here: a glyph the locale cannot
// show in one cell is shown as '?', so the columns never shift.
std::array<wchar_t, 256> shown_glyphs() {
  std::array<wchar_t, 256> shown{};
  for (int byte = 0; byte < 256; ++byte) {
    auto character = static_cast<wchar_t>(cp437_to_unicode(static_cast<unsigned char>(byte)));
    shown[static_cast<std::size_t>(byte)] = wcwidth(character) == 1 ? character : L'?';
  }
  return shown;
}

}  // namespace

long pause_step_from(const char* text) {
  if (text == nullptr) return kDefaultPauseStepUs;
  std::string_view digits(text);
  long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  bool whole = !digits.empty() && end == digits.data() + digits.size();
  if (error != std::errc{} || !whole || value < 0 || digits.front() == '-') {
    return kDefaultPauseStepUs;
  }
  return value;
}

long idle_poll_wait_ms(bool paused, long since_last_poll_ms) {
  if (!paused) return 0;
  return std::clamp(kIdleCycleMs - since_last_poll_ms, 0L, kIdleCycleMs);
}

struct TerminalBackend::Impl {
  explicit Impl(TerminalOptions options)
      : pause_step_us(std::max(options.pause_step_us, 0L)) {
    layout = current_layout();
    if (layout.too_small()) {
      throw TerminalError("Quorvix needs a terminal of at least " + std::to_string(kMinColumns) +
                          " columns and " + std::to_string(kMinRows) + " rows; this one has " +
                          size_text(layout) + ".");
    }
  }

  // Shows the model now: the cells that changed since the last time (all of
  // them after a resize or a new border colour), then the cursor.
  void show(const Screen& screen) {
    if (layout.too_small()) {
      show_enlarge_message();
    } else {
      if (!drawn || drawn_border != screen.border()) paint_border(screen.border());
      draw_cells(screen);
      place_cursor(screen);
    }
    wnoutrefresh(stdscr);
    doupdate();
    drawn = screen;
    drawn_border = screen.border();
    dirty = false;
    last_refresh = SteadyClock::now();
  }

  void show_if_due(const Screen& screen) {
    if (dirty && SteadyClock::now() - last_refresh >= kRefreshInterval) show(screen);
  }

  void show_if_dirty(const Screen& screen) {
    if (dirty) show(screen);
  }

  void paint_border(int border) {
    cchar_t blank = cell_char(Cell{' ', 7, static_cast<std::uint8_t>(border), false});
    for (int y = 0; y < layout.lines; ++y) {
      for (int x = 0; x < layout.columns; ++x) {
        if (!layout.covers_model(y, x)) mvwadd_wch(stdscr, y, x, &blank);
      }
    }
    drawn.reset();  // the cells must all be drawn again after a full repaint
  }

  void draw_cells(const Screen& screen) {
    for (int row = 1; row <= layout.shown_rows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const Cell& cell = screen.at(row, column);
        if (drawn && drawn->at(row, column) == cell) continue;
        cchar_t shown = cell_char(cell);
        mvwadd_wch(stdscr, layout.top + row - 1, layout.left + column - 1, &shown);
      }
    }
  }

  void place_cursor(const Screen& screen) {
    bool visible = screen.cursor_visible() && screen.cursor_row() <= layout.shown_rows;
    if (visible != cursor_shown) {
      curs_set(visible ? 1 : 0);
      cursor_shown = visible;
    }
    if (visible) {
      int column = std::min(screen.cursor_column(), kColumns);
      wmove(stdscr, layout.top + screen.cursor_row() - 1, layout.left + column - 1);
    }
  }

  void show_enlarge_message() {
    werase(stdscr);
    std::string message = "Please enlarge the terminal to " + std::to_string(kMinColumns) +
                          " x " + std::to_string(kMinRows) + " (now " + size_text(layout) + ").";
    mvwaddnstr(stdscr, 0, 0, message.c_str(), static_cast<int>(message.size()));
    drawn_border = -1;  // everything is painted again once the terminal is large enough
  }

  cchar_t cell_char(const Cell& cell) {
    auto [attrs, pair] = palette.style(cell.fg, cell.bg, cell.blink);
    const wchar_t text[2] = {glyphs[cell.glyph], L'\0'};
    cchar_t shown{};
    setcchar(&shown, text, attrs, pair, nullptr);
    return shown;
  }

  void on_resize(const Screen& screen) {
    layout = current_layout();
    werase(stdscr);
    drawn.reset();
    drawn_border = -1;
    show(screen);
  }

  // What one read of the terminal found: whether any input was waiting and, if
  // so, the key it stands for. A key the suite has no form for, a resize, or a
  // key typed while the terminal is too small to show the screen is no key.
  struct Reading {
    bool input = false;
    std::optional<Key> key;
  };

  // The keys of one read of the terminal (waiting up to `wait_ms`), turned
  // into the suite's keys by the decoder and queued; when nothing came, what
  // the time alone completes (a lone ESC). Returns whether any input came.
  bool read_keys(const Screen& screen, int wait_ms) {
    const Reading reading = read_once(screen, wait_ms);
    const std::vector<Key> keys =
        reading.key ? decoder.feed(*reading.key, now_ms()) : decoder.flush(now_ms());
    ready.insert(ready.end(), keys.begin(), keys.end());
    return reading.input;
  }

  // How long a wait for a key may last: kKeyWaitMs, or less while the decoder
  // waits for the rest of a sequence.
  int key_wait_ms() const {
    const std::optional<long> deadline = decoder.deadline();
    if (!deadline) return kKeyWaitMs;
    return static_cast<int>(std::clamp(*deadline - now_ms(), 0L, static_cast<long>(kKeyWaitMs)));
  }

  long now_ms() const {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started)
            .count());
  }

  Key take_ready() {
    Key key = std::move(ready.front());
    ready.pop_front();
    return key;
  }

  int idle_wait_ms() const {
    const long since = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - last_poll)
            .count());
    return static_cast<int>(idle_poll_wait_ms(paused_since_poll, since));
  }

  // One read of the terminal, waiting up to `wait_ms` (0: not at all).
  Reading read_once(const Screen& screen, int wait_ms) {
    wtimeout(stdscr, wait_ms);
    wint_t code = 0;
    int status = wget_wch(stdscr, &code);
    throw_if_signalled();
    if (status == ERR) return Reading{};
    if (status == KEY_CODE_YES && code == static_cast<wint_t>(KEY_RESIZE)) {
      on_resize(screen);
      return Reading{true, std::nullopt};
    }
    if (layout.too_small()) return Reading{true, std::nullopt};
    return Reading{true, status == KEY_CODE_YES ? function_key(code) : character_key(code)};
  }

  void sleep_steps(long steps) {
    if (steps <= 0 || pause_step_us == 0) return;
    long total_us = steps > kLongMax / pause_step_us ? kLongMax : steps * pause_step_us;
    auto remaining = std::chrono::microseconds(total_us);
    while (remaining.count() > 0) {
      auto chunk = std::min(remaining, kPauseChunk);
      std::this_thread::sleep_for(chunk);
      remaining -= chunk;
      throw_if_signalled();
    }
  }

  static constexpr long kLongMax = std::numeric_limits<long>::max();

  long pause_step_us;
  SignalGuard signals;  // before the session: curses must find these handlers in place
  CursesSession session;
  Palette palette;                                   // needs the session's colours
  std::array<wchar_t, 256> glyphs = shown_glyphs();  // needs the session's locale
  Layout layout;
  KeyDecoder decoder;
  std::deque<Key> ready;  // keys decoded and not yet taken
  SteadyClock::time_point started = SteadyClock::now();
  SteadyClock::time_point last_poll{};
  bool paused_since_poll = false;
  std::optional<Screen> drawn;  // the model as last sent to the terminal
  int drawn_border = -1;
  bool cursor_shown = true;
  bool dirty = true;
  SteadyClock::time_point last_refresh{};
};

TerminalBackend::TerminalBackend(TerminalOptions options)
    : impl_(std::make_unique<Impl>(options)) {}

TerminalBackend::~TerminalBackend() = default;

void TerminalBackend::screen_changed(const Screen& screen) {
  throw_if_signalled();
  impl_->dirty = true;
  impl_->show_if_due(screen);
}

// Input the suite has no key for is skipped; the input waiting is finite.
Key TerminalBackend::poll_key(const Screen& screen) {
  throw_if_signalled();
  impl_->show_if_due(screen);
  while (impl_->ready.empty() && impl_->read_keys(screen, 0)) {
  }
  if (impl_->ready.empty()) {
    const int wait = impl_->idle_wait_ms();
    if (wait > 0) {
      impl_->show_if_dirty(screen);
      impl_->read_keys(screen, wait);
    }
  }
  impl_->paused_since_poll = false;
  impl_->last_poll = SteadyClock::now();
  return impl_->ready.empty() ? Key{} : impl_->take_ready();
}

Key TerminalBackend::wait_key(const Screen& screen) {
  throw_if_signalled();
  impl_->show_if_dirty(screen);
  while (impl_->ready.empty()) impl_->read_keys(screen, impl_->key_wait_ms());
  return impl_->take_ready();
}

void TerminalBackend::beep() {
  throw_if_signalled();
  ::beep();
}

// The buzz must be told apart from the beep on a terminal without a speaker:
// it flashes the screen (the visual bell) and rings the bell as well.
void TerminalBackend::buzz() {
  throw_if_signalled();
  ::flash();
  ::beep();
}

// A pause that takes no time (a zero pause step) shows the screen only when
// a refresh is due: nobody could see it in between.
void TerminalBackend::pause(const Screen& screen, long steps) {
  throw_if_signalled();
  if (steps > 0 && impl_->pause_step_us > 0) {
    impl_->show_if_dirty(screen);
  } else {
    impl_->show_if_due(screen);
  }
  impl_->sleep_steps(steps);
  impl_->paused_since_poll = true;
}

void TerminalBackend::show(const Screen& screen) {
  throw_if_signalled();
  impl_->show_if_dirty(screen);
}

}  // namespace quorvix
