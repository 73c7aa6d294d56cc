/*
 * Writes values held by interface to JSON and reads them back, checking that the concrete type
 * returns with them.
 */
#include "ApplicationContext/Common/SerializedInterface.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Support/EngineTest.h"

namespace Quorvane::Zoo {

struct IAnimal {
    virtual ~IAnimal() = default;
    virtual int Legs() const = 0;
};

struct Beetle : Serializable, IAnimal {
    void Describe(Fields& fields) override { fields.Add("legs", legs); }
    int Legs() const override { return legs; }
    // A default other than the 5 used below lets the test tell a value that was read from one left
    // alone.
    int legs = 6;
};

using SerializedInterfaces = Testing::EngineTest;

TEST_F(SerializedInterfaces, KeepTheTypeOfTheirValues) {
    using One = SerializedInterface<IAnimal>;
    using Many = SerializedInterfaceList<IAnimal>;
    Engine().Types().Add<Beetle>();
    const auto beetle = std::make_shared<Beetle>();
    beetle->legs = 5;

    // The null entry is dropped, so two values give one record. The beetle's own JSON is stored as
    // a string, hence the escaped quotes.
    const std::string text = ToJsonText(Many({beetle, nullptr}));
    EXPECT_EQ(text, R"({"serializedData":[{"typeName":"Quorvane.Zoo.Beetle","json":"{\"legs\":5}"}]})");
    EXPECT_EQ(FromJsonText<Many>(text)[0]->Legs(), 5);
    EXPECT_EQ(FromJsonText<One>(ToJsonText(One())).Value(), nullptr);

    // Only the single holder forgives the case of the name.
    const std::string lowered = R"({"typeName": "quorvane.zoo.beetle", "json": "{}"})";
    // The stored object has no fields, so the legs keep their default of 6.
    EXPECT_EQ(FromJsonText<One>(R"({"serializedData": )" + lowered + "}").Value()->Legs(), 6);
    EXPECT_THROW(FromJsonText<Many>(R"({"serializedData": [)" + lowered + "]}"), DataError);
}

} // namespace Quorvane::Zoo
