// Backdrop 6: green sea cliffs above surf. Seen from just off the tip of a
// grassy headland, the wall of layered cliffs curves along a bay and runs on
// into the haze; the sea breaks white at their feet.
#version 3.7;
#include "functions.inc"
global_settings { assumed_gamma 1.0 max_trace_level 6 }

// Late afternoon: the sun hangs low over the sea ahead, just inside the right of the
// picture. The faces turned to us lie in shade, the seaward faces and the tops catch a
// raking warm light, and the sea under the sun breaks into a path of glints.
#declare Sun = vnormalize(<0.06, 0.125, 1>);

light_source { Sun * 100000 color rgb <1.95, 1.40, 0.82> }
light_source { <-2000, 3000, -4000> color rgb <0.17, 0.19, 0.27> shadowless }

// The clouds are drawn on a plane high over the sea: the sky's direction is projected
// onto it (u, v), so they shrink and crowd towards the horizon as real clouds do.
#declare SkyU = function(x, y, z) { x / (max(0, y) + 0.07) }
#declare SkyV = function(x, y, z) { z / (max(0, y) + 0.07) }
#declare CloudPat = function { pattern { bozo turbulence <0.9, 0.3, 0.6> octaves 8 omega 0.58 lambda 2.2 scale <1.5, 1, 0.75> } }
// and a fine mackerel ripple, so the high sky is never a plain wash
#declare FinePat = function { pattern { wrinkles turbulence 0.3 scale <0.06, 1, 0.035> } }
#declare Cloud = function(x, y, z) {
  min(0.999, max(0, 3.4 * (CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z)) + 0.55 * FinePat(SkyU(x, y, z), 0, SkyV(x, y, z)) - 0.62)))
}
// how much thinner the cloud is a step towards the sun: those edges shine
#declare Rim = function(x, y, z) {
  min(0.999, max(0, 3.2 * (CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z)) - CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z) + 0.22)) + 0.15))
}
#declare SunX = Sun.x; #declare SunY = Sun.y; #declare SunZ = Sun.z;
#declare SunNear = function(x, y, z) { max(0, x * SunX + y * SunY + z * SunZ) }

sky_sphere {
  // clear sky: pale gold at the horizon, a clean blue overhead
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <1.00, 0.80, 0.52>]
      [0.05 color rgb <0.90, 0.78, 0.62>]
      [0.16 color rgb <0.50, 0.62, 0.84>]
      [0.40 color rgb <0.18, 0.38, 0.82>]
      [1.00 color rgb <0.07, 0.21, 0.66>]
    }
  }
  // the body of the clouds: slate undersides where they are thick, pale where thin
  pigment {
    function { Cloud(x, y, z) * (y > -0.02) }
    color_map {
      [0.00 color rgbt <0.96, 0.86, 0.76, 1.0>]
      [0.10 color rgbt <1.15, 0.88, 0.60, 0.30>]
      [0.30 color rgbt <1.02, 0.66, 0.44, 0.0>]
      [0.60 color rgbt <0.62, 0.38, 0.38, 0.0>]
      [1.00 color rgbt <0.36, 0.26, 0.36, 0.0>]
    }
  }
  // gilded edges: the side of each cloud turned to the sun
  pigment {
    function { Cloud(x, y, z) * Rim(x, y, z) * (0.6 + 0.4 * pow(SunNear(x, y, z), 6)) }
    color_map {
      [0.00 color rgbt <1.0, 0.80, 0.50, 1.0>]
      [0.15 color rgbt <1.0, 0.78, 0.48, 0.6>]
      [0.50 color rgbt <1.05, 0.82, 0.52, 0.15>]
      [1.00 color rgbt <1.15, 0.92, 0.62, 0.0>]
    }
  }
  // the glow round the sun, strongest at the horizon
  pigment {
    function { min(0.999, pow(SunNear(x, y, z), 60) * 0.75 + pow(SunNear(x, y, z), 14) * 0.12) }
    color_map {
      [0.00 color rgbt <1.0, 0.75, 0.45, 1.0>]
      [0.30 color rgbt <1.1, 0.82, 0.50, 0.65>]
      [0.80 color rgbt <1.3, 1.05, 0.75, 0.15>]
      [1.00 color rgbt <1.6, 1.40, 1.10, 0.0>]
    }
  }
  // the sun itself, half veiled
  pigment {
    function { min(0.999, max(0, (SunNear(x, y, z) - 0.99955) * 5000)) }
    color_map { [0 color rgbt <1.6, 1.3, 0.9, 1>] [1 color rgbt <3.0, 2.6, 2.0, 0>] }
  }
}

fog {
  fog_type 2
  distance 16000
  color rgb <0.86, 0.74, 0.60>
  fog_offset 0
  fog_alt 260
}

// ---------------------------------------------------------------- the land
// The shore line: land lies at x < Shore(z). Everything below shares it, so the
// surf follows the foot of the cliffs exactly.
#declare Wob = function(z) { 90 * (f_noise3d(0.3, 0, z / 260) - 0.5) + 60 * (f_noise3d(4.1, 0, z / 70) - 0.5) + 18 * (f_noise3d(2.7, 0, z / 18) - 0.5) }
#declare Bend = function(z) { 40 - 0.8 * z + 0.0005 * z * z - 0.00000012 * z * z * z }
#declare BendSlope = function(z) { -0.8 + 0.001 * z - 0.00000036 * z * z }
// past the bay the coast runs on straight, so its far cliffs stay in sight
// Headlands every few hundred metres, narrow and jutting, with coves between them,
// so the coast breaks into a line of cliffs that recedes into the haze.
#declare Heads = function(z) {
  (z > 120) * 130 * pow(max(0, sin(2 * pi * (z - 120) / (330 + 0.12 * max(0, z)) + 1.6 * (f_noise3d(0.7, 0, z / 500) - 0.5))), 2.5)
}
#declare Shore = function(z) {
  select(z - 1400, Bend(z), Bend(1400) + BendSlope(1400) * (z - 1400))
  + 150 * exp(-(z / 150) * (z / 150)) + 0.6 * Wob(z) + Heads(z)
}
#declare StackX = Shore(330) + 150;
#declare StackZ = 330;
#declare Roll = function(x, z) {
  0.55 * f_noise3d(x / 300, 0, z / 300) + 0.30 * f_noise3d(x / 90, 0.5, z / 90) + 0.15 * f_noise3d(x / 30, 1.0, z / 30)
}
// height of the grassy top, rising inland and away from the sea
#declare Top = function(x, z) { 150 + 0.03 * min(1200, max(0, z)) + 40 * (f_noise3d(0.3, 6, z / 220) - 0.5) + 50 * (Roll(x, z) - 0.5) + min(30, 0.06 * max(0, Shore(z) - x)) }
#declare Into = function(x, z) { Shore(z) - x + 14 * (f_noise3d(x / 40, 2, z / 40) - 0.5) + 5 * (f_noise3d(x / 9, 2.5, z / 9) - 0.5) }
// The face climbs over the first 18 m in four steep pitches with narrow ledges
// between them, and a rounded lip at the top.
#declare Ramp = function(u) { min(1, max(0, u)) }
#declare Edge = function(d) { pow(Ramp(d / 18) - 0.85 * sin(2 * pi * 4 * Ramp(d / 18)) / (2 * pi * 4), 0.8) }
#declare StackD = function(x, z) { sqrt((x - StackX) * (x - StackX) + 0.5 * (z - StackZ) * (z - StackZ)) + 26 * f_noise3d(x / 22, 3, z / 22) + 6 * f_noise3d(x / 5, 3.5, z / 5) }
#declare Land = function(x, z) {
  max(
    -18 + Edge(Into(x, z)) * (Top(x, z) + 18) + 8 * max(0, 1 - abs(Into(x, z) + 6) / 8) * f_noise3d(x / 6, 4, z / 6),
    -18 + Edge(40 - StackD(x, z)) * (112 + 14 * f_noise3d(x / 9, 5, z / 9))
  )
}
// The camera hangs just off the tip of the headland, above its own edge.
camera {
  perspective
  location <Shore(-40) + 12, 190, -40>
  look_at  <-160, 40, 700>
  right x
  up y
  angle 64
}

// grids: heights -20..260. The function's y runs
// against z (its first row lands at the far edge).
// A fine grid (1 m) where the cliffs are seen up close, and a coarse one for the
// far inland and far coast, sunk a little so that it only shows beyond the fine one.
#declare FX0 = -760;  #declare FX1 = 420;
#declare FZ0 = -200;  #declare FZ1 = 1900;
#declare HFFine = height_field {
  function 1180, 2100 { min(1, max(0, (Land(FX0 + (FX1 - FX0) * x, FZ1 - (FZ1 - FZ0) * y) + 20) / 280)) }
  smooth
  scale <FX1 - FX0, 280, FZ1 - FZ0>
  translate <FX0, -20, FZ0>
}
#declare HF = height_field {
  function 1200, 2000 { min(1, max(0, (Land(-3000 + 4500 * x, 7000 - 7200 * y) + 20) / 280)) }
  smooth
  scale <4500, 280, 7200>
  translate <-3000, -21.5, -200>
}
// dry-stone walls between the fields inland
#declare Walls = function { pattern { crackle form <-1, 1, 0> turbulence 0.12 scale <90, 1000, 60> } }
#declare GrassBroad = pigment {
    bozo
    turbulence 0.5
    color_map {
      [0.0 color rgb <0.05, 0.15, 0.04>]
      [0.3 color rgb <0.08, 0.27, 0.06>]
      [0.6 color rgb <0.11, 0.33, 0.07>]
      [0.8 color rgb <0.17, 0.33, 0.09>]
      [1.0 color rgb <0.22, 0.33, 0.13>]
    }
    octaves 7
    scale 40
}
#declare Grass = texture {
  pigment {
    average pigment_map {
      [2 GrassBroad]
      [1 bozo turbulence 0.7 octaves 5 scale 5
         color_map { [0 color rgb <0.05, 0.12, 0.03>] [0.5 color rgb <0.11, 0.27, 0.06>] [1 color rgb <0.28, 0.40, 0.14>] }]
    }
  }
  normal { average normal_map { [1 granite 1.2 scale 2.5] [1 wrinkles 0.8 scale 12] [1 bumps 1.5 scale 4] } }
  finish { diffuse 0.95 ambient 0 specular 0.02 }
}
texture {
  pigment {
    granite
    color_map {
      [0.0 color rgbt <0.06, 0.16, 0.03, 0.2>]
      [0.35 color rgbt <1, 1, 1, 1>]
      [0.7 color rgbt <1, 1, 1, 1>]
      [0.9 color rgbt <0.50, 0.55, 0.26, 0.5>]
      [1.0 color rgbt <0.58, 0.58, 0.34, 0.3>]
    }
    scale 2.2
  }
  finish { diffuse 0.8 ambient 0 }
}
// heather and bare, wind-burnt patches along the tops
texture {
  pigment {
    bozo
    turbulence 0.8
    octaves 6
    color_map {
      [0.00 color rgbt <0.24, 0.17, 0.12, 0.15>]
      [0.22 color rgbt <0.30, 0.26, 0.16, 0.45>]
      [0.36 color rgbt <1, 1, 1, 1>]
      [1.00 color rgbt <1, 1, 1, 1>]
    }
    scale <30, 30, 20>
  }
  finish { diffuse 0.8 ambient 0 }
}
// each field its own shade of green: grazed, mown or gone to hay
texture {
  pigment {
    crackle solid turbulence 0.12
    color_map {
      [0.0 color rgbt <0.10, 0.24, 0.05, 0.55>]
      [0.4 color rgbt <1, 1, 1, 1>]
      [0.7 color rgbt <0.22, 0.45, 0.09, 0.60>]
      [1.0 color rgbt <0.36, 0.46, 0.16, 0.55>]
    }
    scale <90, 1000, 60>
  }
  finish { diffuse 0.8 ambient 0 }
}
// the walls themselves
texture {
  pigment {
    function { min(1, Walls(x, y, z)) }
    color_map {
      [0.00 color rgbt <0.20, 0.20, 0.17, 0.0>]
      [0.012 color rgbt <0.30, 0.30, 0.25, 0.2>]
      [0.03 color rgbt <1, 1, 1, 1>]
      [1.00 color rgbt <1, 1, 1, 1>]
    }
  }
  finish { diffuse 0.8 ambient 0 }
}
// flagstone and shale in thin horizontal beds, cut by vertical joints
#declare Strata = pigment {
  gradient y
  turbulence <0.03, 0.06, 0.03>
  octaves 5
  color_map {
    [0.00 color rgb <0.17, 0.16, 0.14>]
    [0.12 color rgb <0.30, 0.27, 0.23>]
    [0.22 color rgb <0.25, 0.23, 0.20>]
    [0.38 color rgb <0.40, 0.36, 0.30>]
    [0.46 color rgb <0.15, 0.14, 0.13>]
    [0.52 color rgb <0.33, 0.30, 0.26>]
    [0.70 color rgb <0.37, 0.33, 0.28>]
    [0.80 color rgb <0.22, 0.21, 0.19>]
    [0.90 color rgb <0.31, 0.28, 0.25>]
    [1.00 color rgb <0.17, 0.16, 0.14>]
  }
  scale <80, 9, 80>
}
#declare Rock = texture {
  pigment {
    average pigment_map {
      [3 Strata]
      [1 granite color_map { [0 color rgb <0.18, 0.17, 0.15>] [1 color rgb <0.42, 0.39, 0.34>] } scale 6]
    }
  }
  normal {
    average normal_map {
      [2 gradient y 1.2 turbulence 0.08 scale 2.5 slope_map { [0 <0, 1>] [0.8 <1, 0>] [1 <0, 0>] }]
      [1 crackle 0.8 scale <8, 30, 8>]
      [1 granite 0.5 scale 2]
    }
  }
  finish { diffuse 0.85 ambient 0 specular 0.05 }
}
// dark streaks where water runs down the face
texture {
  pigment {
    bozo
    turbulence <0.3, 0.05, 0.3>
    color_map {
      [0.00 color rgbt <0.08, 0.08, 0.07, 0.35>]
      [0.25 color rgbt <0.20, 0.19, 0.17, 0.85>]
      [0.45 color rgbt <1, 1, 1, 1>]
      [1.00 color rgbt <1, 1, 1, 1>]
    }
    scale <4, 45, 4>
  }
  finish { diffuse 0.85 ambient 0 }
}
// tufts of grass and thrift clinging to the ledges
texture {
  pigment {
    bozo
    turbulence 0.6
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.60 color rgbt <1, 1, 1, 1>]
      [0.66 color rgbt <0.22, 0.34, 0.10, 0.3>]
      [1.00 color rgbt <0.18, 0.30, 0.08, 0.1>]
    }
    scale <6, 2, 6>
  }
  finish { diffuse 0.8 ambient 0 }
}
#declare Wet = texture {
  pigment { color rgb <0.10, 0.10, 0.09> }
  normal { granite 0.5 scale 2 }
  finish { diffuse 0.7 ambient 0 specular 0.2 roughness 0.02 }
}

#declare Ground = texture {
    slope y
    texture_map {
      [0.00 Wet]
      [0.07 Wet]
      [0.09 Rock]
      [0.72 Rock]
      [0.78 Grass]
      [1.00 Grass]
    }
}
object { HFFine texture { Ground } }
object { HF texture { Ground } }

// ---------------------------------------------------------------- the sea
#declare Sea = function(x, z) { x - Shore(z) }
#declare Water = texture {
  pigment {
    // deeper water further out, darker where clouds shade it
    function { min(1, max(0, Sea(x, z) / 420 + 0.25 * (f_noise3d(x / 120, 9, z / 120) - 0.5)
                              + 0.35 * (f_noise3d(x / 22, 15, z / 14) - 0.5) + 0.3 * (f_noise3d(x / 70, 16, z / 30) - 0.5)
                              + 0.9 * max(0, f_noise3d(x / 900, 10, z / 500) - 0.55))) }
    color_map {
      [0.00 color rgb <0.02, 0.40, 0.38>]
      [0.15 color rgb <0.01, 0.30, 0.36>]
      [0.50 color rgb <0.00, 0.19, 0.36>]
      [0.80 color rgb <0.00, 0.13, 0.30>]
      [1.00 color rgb <0.00, 0.09, 0.22>]
    }
  }
  normal {
    average normal_map {
      [3 wrinkles 1.1 scale <60, 1, 18> turbulence 0.3]
      [2 bumps 0.5 scale <9, 1, 4>]
      [2 wrinkles 1.2 scale <30, 1, 11> turbulence 0.5]
      [1 bumps 0.12 scale <6, 1, 2>]
      [1 ripples 0.15 scale 3 turbulence 0.8]
      [1 bumps 0.6 scale <1.6, 1, 0.7>]
    }
  }
  // a tight highlight on every wave facet that tilts to the low sun: the glitter path
  // the low sun barely lights a level sea: its body colour is skylight scattered
  // back out of the water, which the emission stands for
  finish {
    diffuse 0.45 ambient 0 emission 0.26
    specular 1.0 roughness 0.0015
    reflection { 0.03, 0.8 fresnel on }
    conserve_energy
  }
}
// White water: a solid band where the swell breaks at the foot of the cliffs and
// round the stack, torn into lace further out, and streaks of spent foam drifting
// off the shore. Lace is noise at two scales, so the edges fray instead of ending
// in a line.
#declare Lace = function(x, z) { 0.65 * f_noise3d(x / 2.6, 20, z / 2.6) + 0.35 * f_noise3d(x / 0.9, 22, z / 0.9) - 0.5 }
#declare Surf = function(x, z) {
  max(exp(-max(0, Sea(x, z)) / (9 + 18 * f_noise3d(x / 40, 13, z / 40))),
      exp(-max(0, abs(StackD(x, z) - 44) - 2) / 6))
}
#declare Spent = function(x, z) {
  (Sea(x, z) > 0) * exp(-Sea(x, z) / 130) * max(0, 3 * (f_noise3d(x / 26, 30, z / 9) - 0.53))
}
// whitecaps over the open sea, where the wind tears the crests
#declare Caps = function(x, z) {
  (Sea(x, z) > 40) * max(0, 6 * (f_noise3d(x / 7, 41, z / 3.5) - 0.66)) * max(0, 0.6 + 2 * Lace(x, z)) * (f_noise3d(x / 150, 43, z / 90) > 0.42)
}
#declare Foam = function(x, z) {
  max(0, min(1, 1.7 * Surf(x, z) - 0.45 + 1.3 * Lace(x, z))) + max(0, min(1, Spent(x, z) * (1.6 + 4 * Lace(x, z)) - 0.1)) + min(0.8, Caps(x, z))
}
plane {
  y, 0
  texture { Water }
  texture {
    pigment {
      function { min(0.999, Foam(x, z)) }
      color_map {
        [0.00 color rgbt <1, 1, 1, 1>]
        [0.08 color rgbt <0.88, 0.92, 0.92, 0.65>]
        [0.30 color rgbt <0.97, 0.98, 0.98, 0.05>]
        [1.00 color rgbt <1.0, 1.0, 1.0, 0.0>]
      }
    }
    // lit by the whole sky as much as by the low sun: white, not gold
    finish { diffuse 1.0 ambient 0 emission 0.42 }
  }
  interior { ior 1.33 }
}

// low islands far out on the horizon
#declare IslandTex = texture {
  pigment { color rgb <0.32, 0.40, 0.30> }
  finish { diffuse 0.8 ambient 0 }
}
sphere { 0, 1 scale <1400, 70, 400> translate <3600, -8, 7800> texture { IslandTex } }
sphere { 0, 1 scale <700, 45, 300> translate <5600, -8, 8400> texture { IslandTex } }
