/*
 * Builds the groff source of one edition's section-6 manual page as a single string, with no state
 * kept between calls. page() appends the sections in a fixed order: title, NAME, SYNOPSIS,
 * DESCRIPTION, OPTIONS, KEYS, FILES, ENVIRONMENT, EXIT STATUS, SEE ALSO. The edition, paths and
 * version come from Facts, the option names and help from the option list, and the key text from
 * the comforts helpers. Command names, option names and paths pass through minus(), and free prose
 * passes through comforts::groffText.
 */
#include "ManPage.h"

namespace manpage {
namespace {

// SEE ALSO lists every name here except the page's own edition, so an edition missing from this
// list gets all seven.
const char* const kEditions[] = {"amber", "basalt", "cobalt", "dolomite", "emerald", "flint", "garnet"};

// Hyphens in names and options are minus signs to groff (so they can be
// searched and copied as typed).
std::string minus(const std::string& s) {
  std::string out;
  // For example, "glintara-emerald" becomes "glintara\-emerald".
  for (char c : s) out += (c == '-') ? std::string("\\-") : std::string(1, c);
  return out;
}

std::string upper(std::string s) {
  // Only ASCII a–z change, whatever the locale; every other byte passes through unchanged.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::string page(const Facts& f, const comforts::KeyTable& keys,
                 const std::vector<options::Option>& options) {
  using comforts::groffText;
  const std::string command = "glintara-" + f.edition;
  const std::string folder = "$XDG_DATA_HOME/glintara/" + f.edition;
  std::string p;
  // Example: edition "emerald", version "1.2.3" gives .TH GLINTARA\-EMERALD 6 "<date>" "Glintara
  // 1.2.3" "Games".
  p += ".TH " + minus(upper(command)) + " 6 \"" + f.date + "\" \"Glintara " + f.version +
       "\" \"Games\"\n";
  p += ".SH NAME\n" + minus(command) + " \\- " + groffText(f.summary) + "\n";

  p += ".SH SYNOPSIS\n.B " + minus(command) + "\n";
  // Each option becomes a bracketed bold name, in list order; with an empty list the synopsis is
  // only the command.
  for (const options::Option& o : options) p += "[\\fB" + minus(o.name) + "\\fR]\n";

  p += ".SH DESCRIPTION\n" + groffText(f.description) + "\n";
  p += ".PP\n" + groffText(keys.goal.english) + "\n";
  p += ".PP\nThe game plays in one window; F11 shows it full screen, F1 lists the keys of every "
       "screen, F2 turns the sound off and on, F3 puts a mark of its own shape on every colour.\n";

  p += ".SH OPTIONS\n";
  // Each .TP entry tags a paragraph: the bold option name, then its help text as the body.
  for (const options::Option& o : options)
    p += ".TP\n.B " + minus(o.name) + "\n" + groffText(o.help) + "\n";

  p += ".SH KEYS\n" + comforts::manualKeys(keys);

  p += ".SH FILES\n";
  p += ".TP\n.I " + minus(f.dataDir) + "/\n"
       "The shipped pictures, models, sounds, fonts and levels. Nothing writes there.\n";
  p += ".TP\n.I " + minus(folder) + "/\n"
       "The player's folder (\\fI~/.local/share/glintara/" + minus(f.edition) +
       "/\\fR when \\fBXDG_DATA_HOME\\fR is not set). The game runs there: the shipped files are "
       "linked into it";
  // The sentence ends either here with a period or after the list of writable files. An empty list
  // therefore gives "...linked into it.\n".
  if (f.writable.empty()) {
    p += ".\n";
  } else {
    p += ", and the files the game writes (";
    // A separator goes only between names. For example, {"a", "b"} gives \fIa\fR, \fIb\fR.
    for (size_t i = 0; i < f.writable.size(); ++i) {
      if (i) p += ", ";
      p += "\\fI" + minus(f.writable[i]) + "\\fR";
    }
    p += ") are copied there on the first start and belong to the player from then on.\n";
  }
  p += ".TP\n.I $XDG_CONFIG_HOME/glintara/settings\n"
       "The player's choices, shared by the seven games (\\fI~/.config/glintara/settings\\fR when "
       "\\fBXDG_CONFIG_HOME\\fR is not set): plain \\fIkey\\fB=\\fIvalue\\fR lines, "
       "\\fBsound\\fR, \\fBmarks\\fR and \\fBfullscreen." + minus(f.edition) +
       "\\fR, each \\fBon\\fR or \\fBoff\\fR. Other lines are kept when the file is rewritten; a "
       "file that cannot be read gives the defaults.\n";

  p += ".SH ENVIRONMENT\n";
  p += ".TP\n.B XDG_DATA_HOME\nWhere the player's folder is made (an absolute path).\n";
  p += ".TP\n.B XDG_CONFIG_HOME\nWhere the settings file is kept.\n";
  p += ".TP\n.B DISPLAY\nThe X display the window opens on.\n";
  p += ".TP\n.B SDL_AUDIODRIVER\nThe sound driver, for example \\fBdummy\\fR for none, or "
       "\\fBdisk\\fR with \\fBSDL_DISKAUDIOFILE\\fR naming a file that receives what the game "
       "plays.\n";
  p += ".TP\n.B SDL_VIDEODRIVER\nThe video driver; \\fBx11\\fR unless set.\n";

  p += ".SH EXIT STATUS\n";
  p += ".TP\n.B 0\nThe game was left (or \\fB\\-\\-help\\fR or \\fB\\-\\-version\\fR answered).\n";
  p += ".TP\n.B 1\nNo window could be opened; standard error says why.\n";
  p += ".TP\n.B 2\nAn option the game does not know.\n";

  p += ".SH SEE ALSO\n";
  // Each entry after the first is preceded by ",\n", so every line but the last ends in a comma.
  // The last line ends with the newline added after the loop.
  bool first = true;
  for (const char* e : kEditions) {
    if (f.edition == e) continue;
    p += std::string(first ? "" : ",\n") + ".BR " + minus(std::string("glintara-") + e) + " (6)";
    first = false;
  }
  p += "\n";
  return p;
}

}  // namespace manpage
