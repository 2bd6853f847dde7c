/*
 * Tests the dataref handles against a headless host whose datarefs are defined afresh for each
 * test in SetUp. Dataref<T> binds a name to one type form and reads or writes it through the host.
 * DatarefOrElement splits an optional "[n]" index off the name and reads either a scalar or one
 * element of an array handle. DatarefFloatConvertable reads int and float forms, scalar or
 * element, as a float, and DatarefScaled multiplies by an integer and rounds. Construction errors
 * are DatarefError subclasses carrying a name, which datarefError turns into one "kind name:
 * message" string per case.
 */
#include "sim/dataref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "sim/dataref_float_convertable.h"
#include "sim/dataref_or_element.h"
#include "sim/dataref_scaled.h"

using aerolocution::host::HeadlessHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// "missing", "type" or "assign", the name and the message.
std::string describe(DatarefError const& error) {
  // The prefix comes from the error's dynamic type, and any DatarefError that is none of the three
  // named kinds is labelled "assign".
  char const* kind = dynamic_cast<DatarefMissingError const*>(&error) ? "missing "
                     : dynamic_cast<DatarefTypeError const*>(&error)  ? "type "
                     : dynamic_cast<DatarefIndexError const*>(&error) ? "index "
                                                                      : "assign ";
  // For example a lookup of "test/nowhere" gives "missing test/nowhere: Failed to find dataref
  // \"test/nowhere\"", the name field followed by the what() text.
  return kind + error.name + ": " + error.what();
}

// Datarefs of every type combination the handles must tell apart.
class DatarefTest : public ::testing::Test {
 protected:
  // Each test gets its own host, so these definitions start from default values. The array sizes 4
  // and 5 are the counts the array and index tests expect, and the last three names carry several
  // type bits at once.
  void SetUp() override {
    host.defineDataref("test/int", xplmType_Int);
    host.defineDataref("test/float", xplmType_Float);
    host.defineDataref("test/double", xplmType_Double);
    host.defineDataref("test/floats", xplmType_FloatArray, 4);
    host.defineDataref("test/ints", xplmType_IntArray, 5);
    host.defineDataref("test/data", xplmType_Data);
    host.defineDataref("test/int_float_double", xplmType_Int | xplmType_Float | xplmType_Double);
    host.defineDataref("test/float_double", xplmType_Float | xplmType_Double);
    // This name has both a scalar float and a 3-element float array, so a handle may bind either
    // form.
    host.defineDataref("test/float_and_array", xplmType_Float | xplmType_FloatArray, 3);
  }

  // The message of the DatarefError that building the handle throws, or "" when none.
  template <class Handle>
  static std::string datarefError(std::string const& name) {
    try {
      // The handle is built only to see whether construction throws, and is discarded at once.
      // Only DatarefError is caught here; any other exception leaves the helper and reaches the
      // test.
      Handle handle(name);
    } catch (DatarefError const& error) {
      return describe(error);
    }
    return "";
  }

  // The host outlives every handle a test builds, so the datarefs defined in SetUp stay findable
  // for the whole test.
  HeadlessHost host;
};

TEST_F(DatarefTest, ScalarFormsReadAndWrite) {
  Dataref<float> const f("test/float");
  Dataref<int> const i("test/int");
  host.writeFloat("test/float", 29.92f);
  host.writeInt("test/int", -7);
  host.writeDouble("test/double", 0.125);
  EXPECT_EQ(f.get(), 29.92f);
  EXPECT_EQ(i.get(), -7);
  // A bool handle reads an int dataref as nonzero-is-true, so -7 reads as true.
  EXPECT_TRUE(Dataref<bool>("test/int").get());
  EXPECT_EQ(Dataref<double>("test/double").get(), 0.125);
  // A scalar handle reports a count of 1.
  EXPECT_EQ(f.count, 1);

  // set() works on a const handle and writes straight through to the host, as the reads back from
  // the host show.
  f.set(3.5f);
  i.set(12);
  EXPECT_EQ(host.readFloat("test/float"), 3.5f);
  EXPECT_EQ(host.readInt("test/int"), 12);
  host.writeInt("test/int", 0);
  EXPECT_FALSE(Dataref<bool>("test/int").get());
}

TEST_F(DatarefTest, ArrayFormsReadTheWholeArray) {
  host.writeFloats("test/floats", 0, {1.5f, 2.5f, 3.5f, 4.5f});
  host.writeInts("test/ints", 0, {1, 0, 3, 0, 5});
  Dataref<std::vector<float>> const floats("test/floats");
  Dataref<std::vector<int>> const ints("test/ints");
  EXPECT_EQ(floats.count, 4);
  // A vector<bool> handle binds the int array and takes its count of 5.
  EXPECT_EQ(Dataref<std::vector<bool>>("test/ints").count, 5);
  EXPECT_THAT(floats.get(), ElementsAre(1.5f, 2.5f, 3.5f, 4.5f));
  EXPECT_THAT(ints.get(), ElementsAre(1, 0, 3, 0, 5));
}

// The handle keeps the count it found at construction: an array that shrank since reads
// empty; one that grew reads its first `count` elements (the host copies no more).
TEST_F(DatarefTest, ArrayThatShrankReadsEmpty) {
  Dataref<std::vector<float>> const floats("test/floats");
  Dataref<std::vector<int>> const ints("test/ints");
  auto& table = host.datarefs();
  // The float array grows from 4 to 6 elements and the int array shrinks from 5 to 2 after both
  // handles were built.
  table.at(table.find("test/floats")).floats.assign(6, 1.0f);
  table.at(table.find("test/ints")).ints.resize(2);
  EXPECT_THAT(floats.get(), ElementsAre(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_THAT(ints.get(), IsEmpty());
}

TEST_F(DatarefTest, ConstructionErrorsNameTheDatarefAndItsOwnTypes) {
  // The number after "expect type" is the dataref's own type bits, not the handle's: test/float
  // gives 2 whether an int or a double handle asks, test/ints gives 16, and test/int gives 1.
  EXPECT_EQ(datarefError<Dataref<int>>(""), "missing : Failed to find dataref \"\"");
  EXPECT_EQ(datarefError<Dataref<float>>("test/nowhere"), "missing test/nowhere: Failed to find dataref \"test/nowhere\"");
  EXPECT_EQ(datarefError<Dataref<int>>("test/float"), "type test/float: Dataref is wrong type: test/float expect type 2");
  EXPECT_EQ(datarefError<Dataref<float>>("test/floats"), "type test/floats: Dataref is wrong type: test/floats expect type 8");
  EXPECT_EQ(datarefError<Dataref<double>>("test/float"), "type test/float: Dataref is wrong type: test/float expect type 2");
  EXPECT_EQ(datarefError<Dataref<bool>>("test/ints"), "type test/ints: Dataref is wrong type: test/ints expect type 16");
  EXPECT_EQ(datarefError<Dataref<std::vector<int>>>("test/floats"),
            "type test/floats: Dataref is wrong type: test/floats expect type 8");
  EXPECT_EQ(datarefError<Dataref<std::string>>("test/int"), "type test/int: Dataref is wrong type: test/int expect type 1");
  // A dataref with more type bits than the handle needs is accepted.
  EXPECT_EQ(datarefError<Dataref<double>>("test/int_float_double"), "");
  EXPECT_EQ(datarefError<Dataref<std::string>>("test/data"), "");
}

TEST(SplitDatarefNameTest, SplitsOffTheIndex) {
  // A name with no brackets keeps the whole text and gets index -1.
  EXPECT_EQ(splitDRNameIfArray("abc/def"), (std::pair<std::string, int>{"abc/def", -1}));
  EXPECT_EQ(splitDRNameIfArray("abc[2]"), (std::pair<std::string, int>{"abc", 2}));
  // Text after the closing bracket is ignored, and a space before the digits is accepted.
  EXPECT_EQ(splitDRNameIfArray("abc[12]z"), (std::pair<std::string, int>{"abc", 12}));
  EXPECT_EQ(splitDRNameIfArray("abc[ 7]"), (std::pair<std::string, int>{"abc", 7}));
  for (char const* bad : {"abc[]", "abc[3", "abc[", "abc[x]"})
    EXPECT_THROW(splitDRNameIfArray(bad), std::invalid_argument) << bad;
  // A value too large for an int throws out_of_range rather than invalid_argument.
  EXPECT_THROW(splitDRNameIfArray("abc[99999999999]"), std::out_of_range);
  // Negative indices get the dataref's own index error instead of a parse error.
  for (char const* negative : {"abc[-1]", "abc[-2]"}) EXPECT_THROW(splitDRNameIfArray(negative), DatarefIndexError) << negative;
}

TEST_F(DatarefTest, ElementHandleReadsOneElementOrTheScalar) {
  host.writeInts("test/ints", 0, {10, 0, 30, 40, 0});
  host.writeFloats("test/floats", 0, {0.5f, 1.5f, 2.5f, 3.5f});
  host.writeInt("test/int", 9);
  EXPECT_EQ(DatarefOrElement<int>("test/ints[3]").get(), 40);
  // The bool element handle reads element 2 (30) as true and element 1 (0) as false.
  EXPECT_TRUE(DatarefOrElement<bool>("test/ints[2]").get());
  EXPECT_FALSE(DatarefOrElement<bool>("test/ints[1]").get());
  EXPECT_EQ(DatarefOrElement<float>("test/floats[1]").get(), 1.5f);
  // A name without an index binds the scalar form instead of an array element.
  EXPECT_EQ(DatarefOrElement<int>("test/int").get(), 9);

  DatarefOrElement<int> const element("test/ints[3]");
  // The element handle keeps the parsed index and an array handle of the full count; the scalar
  // handle stays empty.
  EXPECT_EQ(element.index, 3);
  EXPECT_FALSE(element.scalar);
  ASSERT_TRUE(element.array);
  EXPECT_EQ(element.array->count, 5);
}

TEST_F(DatarefTest, ElementHandleErrorsCarryTheNameWithoutIndex) {
  // An int handle with no index on an int array is a type error, because only the scalar form is
  // tried.
  EXPECT_EQ(datarefError<DatarefOrElement<int>>("test/ints"), "type test/ints: Dataref is wrong type: test/ints expect type 16");
  // The missing and type errors name the base dataref with the "[2]" stripped.
  EXPECT_EQ(datarefError<DatarefOrElement<int>>("test/nowhere[2]"), "missing test/nowhere: Failed to find dataref \"test/nowhere\"");
  EXPECT_EQ(datarefError<DatarefOrElement<float>>("test/ints[0]"), "type test/ints: Dataref is wrong type: test/ints expect type 16");
  EXPECT_THROW(DatarefOrElement<int>("test/ints[two]"), std::invalid_argument);
}

// An index the array does not have would read or write outside it; the handle is refused
// when it is built.
TEST_F(DatarefTest, ElementIndicesOutsideTheArrayAreRefused) {
  // Index 5 equals the count of 5, so it is one past the end. Index 4, the last element, is
  // accepted below.
  EXPECT_EQ(datarefError<DatarefOrElement<int>>("test/ints[5]"),
            "index test/ints: Element 5 of dataref test/ints is past its 5 elements");
  EXPECT_EQ(datarefError<DatarefOrElement<float>>("test/floats[99]"),
            "index test/floats: Element 99 of dataref test/floats is past its 4 elements");
  // The negative-index message keeps the full name with its brackets, unlike the past-the-end
  // message, which uses the base name.
  EXPECT_EQ(datarefError<DatarefOrElement<bool>>("test/ints[-5]"),
            "index test/ints[-5]: Element index of dataref test/ints[-5] is negative");
  EXPECT_EQ(datarefError<DatarefOrElement<int>>("test/ints[4]"), "");
  // -1 once read as "no index".
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/floats[-1]"),
            "index test/floats[-1]: Element index of dataref test/floats[-1] is negative");
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/floats[4]"),
            "index test/floats[4]: Element 4 of dataref test/floats[4] is past its 4 elements");
  // A whole array without an index is refused, with a hint naming element 0.
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/floats"),
            "index test/floats: Dataref test/floats is an array: name one element, as test/floats[0]");
  // With no index, the scalar float form of this name is enough.
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/float_and_array"), "");
  // The scaled handle reports the index, not the last form it tried.
  try {
    // DatarefScaled raises the index error as std::invalid_argument, with the same text the
    // element handle gives.
    DatarefScaled("test/ints[7]", 1);
    ADD_FAILURE() << "no error";
  } catch (std::invalid_argument const& error) {
    EXPECT_STREQ(error.what(), "Element 7 of dataref test/ints is past its 5 elements");
  }
}

TEST_F(DatarefTest, FloatConvertableReadsEveryNumberForm) {
  host.writeInt("test/int", 7);
  host.writeFloat("test/float", 2.25f);
  host.writeInts("test/ints", 0, {0, 0, 6, 0, 0});
  host.writeFloats("test/floats", 0, {0, 8.5f, 0, 0});
  host.writeFloat("test/float_and_array", 4.0f);
  host.writeFloats("test/float_and_array", 0, {0, 99.0f, 0});
  // The int 7 is converted to the float 7.0.
  EXPECT_EQ(DatarefFloatConvertable("test/int").get(), 7.0f);
  EXPECT_EQ(DatarefFloatConvertable("test/float").get(), 2.25f);
  EXPECT_EQ(DatarefFloatConvertable("test/ints[2]").get(), 6.0f);
  EXPECT_EQ(DatarefFloatConvertable("test/floats[1]").get(), 8.5f);
  // A scalar form wins over the element the name asks for.
  EXPECT_EQ(DatarefFloatConvertable("test/float_and_array[1]").get(), 4.0f);
}

TEST_F(DatarefTest, FloatConvertableErrorsCarryTheFullName) {
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/nowhere[1]"),
            "missing test/nowhere[1]: Failed to find dataref \"test/nowhere[1]\"");
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/data[0]"),
            "type test/data[0]: Dataref is wrong type: test/data[0] expect type 32");
  // A double-only dataref is not one of the forms this handle reads, so it is refused with type 4.
  EXPECT_EQ(datarefError<DatarefFloatConvertable>("test/double"),
            "type test/double: Dataref is wrong type: test/double expect type 4");
}

TEST_F(DatarefTest, ScaledRoundsTheProductToNearestEven) {
  struct Case {
    float value;
    int multiplier;
    int expected;
  };
  // Traced: 29.92 x 100 gives 2992. The ties 2.5 and 3.5 round to the even values 2 and 4, and
  // -0.5 rounds to 0. A multiplier of 0 gives 0, and 118.005f, slightly under 118.005 as a float,
  // still gives 118005 once multiplied by 1000.
  for (auto const& c : {Case{29.92f, 100, 2992}, Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{-0.5f, 1, 0},
                        Case{123.4f, 0, 0}, Case{118.005f, 1000, 118005}}) {
    host.writeFloat("test/float", c.value);
    EXPECT_EQ(DatarefScaled("test/float", c.multiplier).get(), c.expected) << c.value << " x " << c.multiplier;
  }
}

TEST_F(DatarefTest, ScaledBindsIntThenFloatThenDouble) {
  host.writeInt("test/int_float_double", 3);
  DatarefScaled const all("test/int_float_double", 10);
  // With the int bit present the int form is bound, so 3 x 10 gives exactly 30.
  EXPECT_TRUE(all.int_ref);
  EXPECT_EQ(all.get(), 30);

  host.writeFloat("test/float_double", 1.25f);
  DatarefScaled const floatDouble("test/float_double", 4);
  // Without the int bit the float form is taken: 1.25 x 4 = 5.
  EXPECT_TRUE(floatDouble.float_ref);
  EXPECT_EQ(floatDouble.get(), 5);

  host.writeDouble("test/double", 0.125);
  DatarefScaled const onlyDouble("test/double", 100);
  // The double form is the last resort: 0.125 x 100 = 12.5.
  EXPECT_TRUE(onlyDouble.double_ref);
  EXPECT_EQ(onlyDouble.get(), 12);  // 12.5 to even

  host.writeInts("test/ints", 0, {0, 0, 0, 0, 11});
  // Indexed names work too: element 4 of the ints, 11, times 1000 gives 11000.
  EXPECT_EQ(DatarefScaled("test/ints[4]", 1000).get(), 11000);
  host.writeFloats("test/floats", 0, {0, 0, 0.75f, 0});
  // Element 2 of the floats, 0.75, times 100 gives 75.
  EXPECT_EQ(DatarefScaled("test/floats[2]", 100).get(), 75);
}

TEST_F(DatarefTest, ScaledIntProductWrapsWithoutOverflowing) {
  host.writeInt("test/int", 100000);
  // The int product 100000 x 100000 keeps only its low 32 bits instead of trapping or saturating.
  EXPECT_EQ(DatarefScaled("test/int", 100000).get(), 1410065408);  // 10^10 mod 2^32
}

TEST_F(DatarefTest, ScaledWithoutAnyFormThrowsInvalidArgument) {
  try {
    // With no form found, the message keeps the full name, brackets included.
    DatarefScaled("nowhere[2]", 1);
    FAIL() << "no error";
  } catch (std::invalid_argument const& error) {
    EXPECT_STREQ(error.what(), "Failed to find dataref \"nowhere[2]\"");
  }
  try {
    // A data-only dataref offers no number form and reports its own type, 32.
    DatarefScaled("test/data", 1);
    FAIL() << "no error";
  } catch (std::invalid_argument const& error) {
    EXPECT_STREQ(error.what(), "Dataref is wrong type: test/data expect type 32");
  }
  // Malformed and oversized indices surface as the same exception types the name splitter throws.
  EXPECT_THROW(DatarefScaled("test/ints[]", 1), std::invalid_argument);
  EXPECT_THROW(DatarefScaled("test/ints[99999999999]", 1), std::out_of_range);
}
}  // namespace
