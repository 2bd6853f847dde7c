// Audio panel phrases: a verb, then the channel to monitor or mute.
#include "commands/audio_panel_commands.h"
#include "grammar/parser.h"

namespace {
// The radio channels share their numbers with the radios.
audio_t channelOf(radio_t radio) { return static_cast<audio_t>(radio); }

// Builds the command from a (channel, state) tuple in that order, which is why the spoken phrase
// result is swapped before it reaches here.
Parser::CommandPtr monitorCommand(std::tuple<audio_t, on_off_t> v) {
  return std::make_unique<AudioMonitorCommand const>(std::get<0>(v), std::get<1>(v));
}
}  // namespace

void Parser::createAudioCommands() {
  ParserNode<on_off_t> audio_monitor_verb("audio_monitor_verb");
  ParserNode<audio_t> audio_channel("audio_channel");
  ParserNode<std::tuple<audio_t, on_off_t>> audio_monitor_command("audio_monitor_command");

  audio_monitor_verb = lit("select", on_off_t::On) | lit("monitor", on_off_t::On) | lit("unmute", on_off_t::On) |
                       lit("mute", on_off_t::Off) | lit("silence", on_off_t::Off);
  // Radio names become channels through channelOf; "marker", "markers" and "markers_2" all give
  // the marker channel.
  audio_channel = (com_radio | nav_radio | adf_radio)[channelOf] |
                  lit("DME", audio_t::DME) | lit("marker", audio_t::Marker) | lit("markers", audio_t::Marker) |
                  lit("markers_2", audio_t::Marker);
  // The spoken order yields (state, channel), and swapping gives (channel, state), so "mute COM2"
  // becomes (Off, COM2) and then (COM2, Off).
  audio_monitor_command = swapTuple(audio_monitor_verb >> audio_channel);
  command_audio = audio_monitor_command[monitorCommand];
}
