// Autopilot and flight-instrument commands: the autopilot, autothrottle, flight
// director and mode switches, the heading, altitude, speed, vertical speed, course,
// altimeter and decision height targets, and synchronising a target with the aircraft.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// Each command class here keeps its arguments in private fields that only the constructor sets,
// and reports a fixed id through getCommand. The ids in this file run from 9 to 35 and are all
// distinct, so one id names one class.
class AutopilotCommand final : public Command {
 public:
  static constexpr int id = 9;
  // Explicit, so an on_off_t value never turns into a command by implicit conversion; state_ holds
  // the requested On or Off.
  explicit AutopilotCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  // The command's only state; it is private and never reassigned, so the object stays immutable
  // after construction.
  on_off_t state_;
};

// Carries both the mode to switch and the requested state, so one class covers every ap_mode_t
// value rather than one class per mode.
class SetAPModeCommand final : public Command {
 public:
  static constexpr int id = 10;
  SetAPModeCommand(ap_mode_t mode, on_off_t state) : mode_(mode), state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  ap_mode_t mode_;
  on_off_t state_;
};

class AutothrottleCommand final : public Command {
 public:
  static constexpr int id = 11;
  explicit AutothrottleCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  on_off_t state_;
};

class FlightDirectorCommand final : public Command {
 public:
  static constexpr int id = 12;
  explicit FlightDirectorCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  on_off_t state_;
};

// The course_t value picks which course the degrees apply to; degrees_ is stored as given, with no
// range check in the constructor.
class SetCourseCommand final : public Command {
 public:
  static constexpr int id = 15;
  SetCourseCommand(course_t course, int degrees) : course_(course), degrees_(degrees) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  course_t course_;
  int degrees_;
};

class SetHeadingCommand final : public Command {
 public:
  static constexpr int id = 16;
  // Stored as given: the constructor neither wraps nor checks the range, so 360 or a negative
  // value reaches the command unchanged.
  explicit SetHeadingCommand(int degrees) : degrees_(degrees) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int degrees_;
};

// With the flight-level flag the altitude is 100 times the flight level said.
class SetAltitudeCommand final : public Command {
 public:
  static constexpr int id = 17;
  // feet_ is kept exactly as passed, and flight_level_ only records how it was said; the
  // constructor does no multiplication itself.
  SetAltitudeCommand(int feet, bool flight_level) : feet_(feet), flight_level_(flight_level) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int feet_;
  bool flight_level_;
};

// Knots, percent N1 (refused: there is no N1 target) or Mach in hundredths.
class SetSpeedCommand final : public Command {
 public:
  static constexpr int id = 18;
  // unit_ decides how speed_ is read, so the same number means different targets under different
  // units; with Mach as the unit, speed_ 78 stands for Mach 0.78.
  SetSpeedCommand(int speed, speed_type_t unit) : speed_(speed), unit_(unit) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int speed_;
  speed_type_t unit_;
};

// Feet per minute, negative for a descent, 0 for level.
class SetVSpeedCommand final : public Command {
 public:
  static constexpr int id = 19;
  // A descent of 1,500 feet per minute is held as -1500.
  explicit SetVSpeedCommand(int feet_per_minute) : feet_per_minute_(feet_per_minute) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int feet_per_minute_;
};

// The setting as said: hectopascals, or inches of mercury times 100 (2992).
class SetAltimeterCommand final : public Command {
 public:
  static constexpr int id = 21;
  // Example: 1013 with hectopascals is 1013 hPa, while 2992 with inches of mercury is 29.92; unit_
  // tells the two scales apart.
  SetAltimeterCommand(int setting, pressure_unit_t unit) : setting_(setting), unit_(unit) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int setting_;
  pressure_unit_t unit_;
};

class SetDecisionHeightCommand final : public Command {
 public:
  static constexpr int id = 22;
  // feet_ is the decision height as said, stored without a range check.
  explicit SetDecisionHeightCommand(int feet) : feet_(feet) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int feet_;
};

// Sets an autopilot target to the aircraft's present value and reads it back.
class SyncCommand final : public Command {
 public:
  static constexpr int id = 35;
  // target_ picks which autopilot target is synchronised; the command holds no value of its own,
  // since the value comes from the aircraft.
  explicit SyncCommand(sync_type target) : target_(target) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  sync_type target_;
};
