// Balls and capsules swept exactly against boxes, balls and capsules: the same touch as Bullet's
// general sweep, which stops within a millimetre of the surface.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "platform/physics/SweepShapes.h"

namespace tps {
namespace {

// Feeds two tolerances: how early Bullet may stop in ExpectAgree, and how far the radius is
// changed to tell a graze from a real disagreement.
constexpr btScalar kBulletGap = 1e-3f;  // Bullet's sweep stops this close

// The result of either sweep in the same terms. `fraction` is the share of the motion covered
// before the touch, and `normal` points from the target towards the caster. Fields other than
// `hit` carry meaning only when it is true.
struct Answer {
  bool hit = false;
  btScalar fraction = 0;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
};

// Runs Bullet's general convex sweep against one target, without building a collision world: a
// temporary object carries the shape and its place, and objectQuerySingle tests that object alone.
Answer Bullet(const btConvexShape& caster, const btTransform& from, const btVector3& motion,
              btCollisionShape& target, const btTransform& where) {
  btCollisionObject object;
  object.setCollisionShape(&target);
  object.setWorldTransform(where);
  // A copy of `from` with a new origin, so the caster slides without turning, which is the only
  // kind of motion that Exact takes.
  btTransform to = from;
  to.setOrigin(from.getOrigin() + motion);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&caster, from, to, &object, &target, where, result, 0);
  return {result.hasHit(), result.m_closestHitFraction, result.m_hitNormalWorld, result.m_hitPointWorld};
}

// Runs the sweep under test. The caster is reduced to a segment with a radius, and `grow` changes
// that radius alone, which lets a test ask whether a slightly fatter or thinner caster would
// touch.
SweepShapes::Outcome Exact(const btConvexShape& caster, const btTransform& from, const btVector3& motion,
                           const btCollisionShape& target, const btTransform& where, Answer& answer,
                           btScalar grow = 0) {
  SweepShapes::Caster c;
  EXPECT_TRUE(SweepShapes::CasterOf(caster, from, c));
  c.radius += grow;
  const SweepShapes::Outcome outcome =
      SweepShapes::Cast(target, where, c, motion, answer.fraction, answer.normal, answer.point);
  // NotPrimitive leaves `hit` false just as a miss does, so a caller that must tell them apart has
  // to look at the returned outcome.
  answer.hit = outcome == SweepShapes::Outcome::Hit;
  return outcome;
}

btTransform Turned(const btVector3& axis, btScalar degrees, const btVector3& at) {
  return btTransform(btQuaternion(axis, btRadians(degrees)), at);
}

// The exact answer against Bullet's: where both touch, Bullet's stop lies at most its gap before the
// exact touch, on the same normal; the touching point is on the moved caster's surface (where a side
// lies flat on a face, Bullet picks another point of the same line or patch).
void ExpectAgree(const Answer& exact, const Answer& bullet, const btConvexShape& caster,
                 const btTransform& from, const btVector3& motion, const std::string& what) {
  // ASSERT leaves this helper but not the calling test, so a loop over cases goes on to its next
  // one.
  ASSERT_EQ(exact.hit, bullet.hit) << what;
  if (!exact.hit) return;
  const btScalar length = motion.length();
  const btScalar approach = -exact.normal.dot(motion) / length;  // cosine of the angle of approach
  // How far ahead of the exact touch Bullet stopped, measured along the path. It may be negative
  // by no more than 0.1 mm of rounding.
  const btScalar early = (exact.fraction - bullet.fraction) * length;
  EXPECT_GE(early, -1e-4f) << what;
  if (approach > 0.1f) {
    // The gap is measured square to the surface, so along a slanted path it grows by 1 / cosine: 1
    // mm head on, 2 mm at a cosine of 0.5. Below 0.1 it would pass 10 mm and soon bound nothing,
    // hence the condition.
    EXPECT_LE(early, kBulletGap / approach + 1e-4f) << what;
  }
  EXPECT_NEAR(exact.normal.length(), 1, 1e-4f) << what;
  // A dot product of 0.999 allows about 2.6 degrees between the two normals.
  EXPECT_GT(exact.normal.dot(bullet.normal), 0.999f) << what;
  SweepShapes::Caster moved;
  SweepShapes::CasterOf(caster, from, moved);
  // Both ends of the segment move alike, so its direction can be taken from the start position and
  // only `a` has to be carried to the touch.
  const btVector3 a = moved.a + motion * exact.fraction, axis = moved.b - moved.a;
  // Finds the place on the caster's segment nearest to the touching point, clamped to its ends. A
  // ball has a segment of no length, and the test for that avoids a division by zero.
  const btScalar along =
      axis.length2() > 0 ? btClamped((exact.point - a).dot(axis) / axis.length2(), 0.f, 1.f) : 0;
  // A point on the surface lies exactly one radius from the segment, whichever point of a flat
  // contact was chosen.
  EXPECT_NEAR((exact.point - (a + axis * along)).length(), moved.radius, 1e-4f) << what;
}

TEST(SweepShapesTest, TouchesWhereBulletsSweepDoesOnATableOfCases) {
  btBoxShape crate(btVector3(1, 0.5f, 2));     // turned 30 degrees about y at the origin
  btBoxShape plank(btVector3(2, 0.5f, 0.5f));  // turned 45 degrees about z: a ridge along z on top
  btSphereShape ball(0.5f);
  btCapsuleShape log(0.3f, 1.6f);   // lying along x
  // Bullet's capsule height is the distance between the centres of the end balls, so this one is
  // 1.2 + 2 * 0.3 = 1.8 tall and reaches 0.9 from its centre.
  btCapsuleShape body(0.3f, 1.2f);  // the caster: upright, a character's size
  btSphereShape pebble(0.25f);      // the caster: a ball
  btCapsuleShape beam(0.2f, 2.f);   // the caster: lying along x
  const btVector3 y(0, 1, 0), z(0, 0, 1);
  const btTransform crateAt = Turned(y, 30, btVector3(0, 0, 0));
  const btTransform plankAt = Turned(z, 45, btVector3(0, 0, 0));
  const btTransform ballAt(btQuaternion::getIdentity(), btVector3(0, 0, 0));
  const btTransform logAt = Turned(z, 90, btVector3(0, 0, 0));
  const btTransform upright = btTransform::getIdentity();
  const btTransform lying = Turned(z, 90, btVector3(0, 0, 0));
  struct Case {
    const char* what;
    const btConvexShape* caster;
    // Only the rotation of this transform is used; the position comes from `from`.
    btTransform casterTurn;
    btVector3 from, motion;
    btCollisionShape* target;
    btTransform where;
    bool hit;
  };
  // The crate's top is at 0.5 and the body reaches 0.9 below its centre, so it rests at y = 1.4.
  // Falling from 2 by 2 it touches after 0.6, a fraction of 0.3. Two cases start exactly at 1.4:
  // stepping sideways must not count as a touch, or a character would stick to the floor, while
  // pressing down must.
  const Case cases[] = {
      {"standing, falling onto the crate's top",
       &body,
       upright,
       {0.2f, 2, 0.3f},
       {0, -2, 0},
       &crate,
       crateAt,
       true},
      {"walking into the crate's side", &body, upright, {-3, 0, 0}, {3, 0, 0}, &crate, crateAt, true},
      {"walking into the crate's upright edge",
       &body,
       upright,
       {3, 0, 3},
       {-3, 0, -3},
       &crate,
       crateAt,
       true},
      {"walking past the crate", &body, upright, {-3, 0, 3}, {6, 0, 0}, &crate, crateAt, false},
      {"walking away from the crate", &body, upright, {-3, 0, 0}, {-3, 0, 0}, &crate, crateAt, false},
      {"stopping short of the crate", &body, upright, {-3, 0, 0}, {1, 0, 0}, &crate, crateAt, false},
      {"standing on the crate, stepping along its top",
       &body,
       upright,
       {0.2f, 1.4f, 0.3f},
       {1, 0, 0},
       &crate,
       crateAt,
       false},
      {"standing on the crate, pressed down",
       &body,
       upright,
       {0.2f, 1.4f, 0.3f},
       {0, -1, 0},
       &crate,
       crateAt,
       true},
      {"a ball onto the crate's corner", &pebble, upright, {3, 3, 3}, {-3, -3, -3}, &crate, crateAt, true},
      {"a ball down onto the ridge", &pebble, upright, {0.3f, 3, 0}, {0, -3, 0}, &plank, plankAt, true},
      {"a beam across the ridge, middle first",
       &beam,
       lying,
       {0.1f, 3, 0.4f},
       {0, -3, 0},
       &plank,
       plankAt,
       true},
      {"a beam along the ridge's slope",
       &beam,
       Turned(z, 45, {}),
       {2, 2, 0},
       {-2, -2, 0},
       &plank,
       plankAt,
       true},
      {"standing into the ball off centre", &body, upright, {-3, 0.6f, 0.4f}, {4, 0, 0}, &ball, ballAt, true},
      {"a beam across the log", &beam, Turned(y, 90, {}), {0.3f, 2, 0}, {0, -3, 0}, &log, logAt, true},
      {"a ball onto the log's end", &pebble, upright, {3, 0.1f, 0}, {-3, 0, 0}, &log, logAt, true},
      {"standing beside the log, falling past it", &body, upright, {0, 3, 1}, {0, -5, 0}, &log, logAt, false},
  };
  for (const Case& c : cases) {
    const btTransform from(c.casterTurn.getRotation(), c.from);
    Answer exact, bullet = Bullet(*c.caster, from, c.motion, *c.target, c.where);
    Exact(*c.caster, from, c.motion, *c.target, c.where, exact);
    // Checked against the table first, so a wrong answer shared by both sweeps would still be
    // noticed.
    EXPECT_EQ(exact.hit, c.hit) << c.what;
    ExpectAgree(exact, bullet, *c.caster, from, c.motion, c.what);
  }
}

TEST(SweepShapesTest, ACasterThatStartsInsideIsLeftToBullet) {
  btBoxShape crate(btVector3(1, 1, 1));
  btCapsuleShape body(0.3f, 1.2f);
  btSphereShape ball(0.5f);
  const btTransform at = btTransform::getIdentity();
  Answer answer;
  // The crate's side is at x = 1 and the capsule reaches back to 1.2 - 0.3 = 0.9, so it starts 0.1
  // inside. It is left to Bullet although the motion leads away.
  EXPECT_EQ(Exact(body, btTransform(btQuaternion::getIdentity(), {1.2f, 0, 0}), {3, 0, 0}, crate, at, answer),
            SweepShapes::Outcome::NotPrimitive);
  // The capsule's lower end ball is centred at 1.1 - 0.6 = 0.5, less than the 0.8 of both radii
  // from the ball's centre, so the two overlap.
  EXPECT_EQ(Exact(body, btTransform(btQuaternion::getIdentity(), {0, 1.1f, 0}), {0, 1, 0}, ball, at, answer),
            SweepShapes::Outcome::NotPrimitive);
  // This caster starts well outside, so here it is the kind of target that is refused: a cone is
  // convex but neither box, ball nor capsule.
  btConeShape cone(1, 2);
  EXPECT_EQ(Exact(body, btTransform(btQuaternion::getIdentity(), {5, 0, 0}), {-5, 0, 0}, cone, at, answer),
            SweepShapes::Outcome::NotPrimitive);
}

// Thousands of sweeps from all round at turned shapes of every kind. A path that passes within Bullet's
// gap of a surface may count as a touch for Bullet and a near miss here, or the other way round.
TEST(SweepShapesTest, AgreesWithBulletOnSweepsFromAllRound) {
  // A fixed seed repeats the same sweeps on each run, so the number in a failure message leads
  // back to its case.
  std::mt19937 random(7);
  std::uniform_real_distribution<btScalar> unit(-1, 1), size(0.1f, 1.5f);
  const auto direction = [&] {
    // Draws points in a cube until one falls inside the unit ball, which spreads the directions
    // evenly instead of favouring the corners. Points nearer than 0.1 to the centre are dropped,
    // as normalizing them would magnify rounding.
    btVector3 d;
    do d = btVector3(unit(random), unit(random), unit(random));
    while (d.length2() < 0.01f || d.length2() > 1);
    return d.normalized();
  };
  const auto turn = [&] { return btQuaternion(direction(), unit(random) * SIMD_PI); };
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    std::unique_ptr<btCollisionShape> target;
    std::unique_ptr<btConvexShape> caster;
    // i % 3 picks the target and (i / 3) % 2 the caster, so the six pairs get 500 sweeps each.
    switch (i % 3) {
      case 0:
        target = std::make_unique<btBoxShape>(btVector3(size(random), size(random), size(random)));
        break;
      case 1:
        target = std::make_unique<btSphereShape>(size(random));
        break;
      default:
        target = std::make_unique<btCapsuleShape>(size(random) * 0.5f, size(random) * 2);
    }
    if ((i / 3) % 2)
      caster = std::make_unique<btCapsuleShape>(size(random) * 0.4f, size(random) * 2);
    else
      caster = std::make_unique<btSphereShape>(size(random) * 0.4f);
    const btTransform where(turn(), btVector3(unit(random), unit(random), unit(random)));
    // Starts 4 from the origin. The biggest box reaches 2.6 from its centre and may sit up to 1.7
    // away, so a caster can now and then start inside.
    const btTransform from(turn(), direction() * 4);
    const btVector3 aim = btVector3(unit(random), unit(random), unit(random)) * 1.5f;
    // Goes between half and one and a half times the way to the aim, so some paths end short of
    // the target and others run on past it.
    const btVector3 motion = (aim - from.getOrigin()) * (1 + unit(random) * 0.5f);
    const std::string what = "sweep " + std::to_string(i);
    Answer exact, bullet = Bullet(*caster, from, motion, *target, where);
    if (Exact(*caster, from, motion, *target, where, exact) == SweepShapes::Outcome::NotPrimitive) {
      Answer grown;
      // Shrinks the radius by 2 mm and expects the same refusal, so a caster that merely touches
      // at the start doesn't pass as one inside. The smallest radius is 0.04, so it stays
      // positive.
      EXPECT_EQ(Exact(*caster, from, motion, *target, where, grown, -2 * kBulletGap),
                SweepShapes::Outcome::NotPrimitive)
          << what << ": only a caster that starts inside is left to Bullet";
      continue;
    }
    if (exact.hit != bullet.hit) {
      Answer wider, narrower;
      Exact(*caster, from, motion, *target, where, wider, 2 * kBulletGap);
      Exact(*caster, from, motion, *target, where, narrower, -2 * kBulletGap);
      // On a disagreement the surface must lie within 2 mm of the path: the fatter caster has to
      // touch and the thinner one has to miss. Such a sweep isn't counted or compared further.
      EXPECT_TRUE(wider.hit && !narrower.hit) << what << ": disagrees on more than a graze";
      continue;
    }
    hits += exact.hit;
    ExpectAgree(exact, bullet, *caster, from, motion, what);
  }
  // ExpectAgree returns at once when both sweeps miss, so without this floor the test could pass
  // while comparing hardly any touches.
  EXPECT_GT(hits, 1000) << "most sweeps are aimed at the shape";
}

}  // namespace
}  // namespace tps
