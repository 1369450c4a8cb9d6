// Backdrop 8: the lattice tower lit gold on a clear evening after dusk, seen across the
// river from a low quay: tour boats with lit cabin
// windows and people aboard, houses with lit windows, trees along the far quay, a moon
// with its phase, and calm water that draws every light out into a column of glints.
// Units are metres; the river runs along x, the far quay at z = QuayZ.
#version 3.7;
#include "functions.inc"
global_settings { assumed_gamma 1.0 max_trace_level 8 }

camera {
  perspective
  location <30, 5, -140>
  look_at <-60, 110, 300>
  angle 52
  right x
}

// The last of the day low in the west, moonlight from high up; the rest is lamps.
light_source { <-5000, 3000, 8000> color rgb <0.10, 0.12, 0.20> shadowless }
light_source { <3000, 600, 9000> color rgb <0.30, 0.20, 0.16> shadowless }

// ---------------------------------------------------------------- the sky
#declare SkyU = function(x, y, z) { x / (max(0, y) + 0.05) }
#declare SkyV = function(x, y, z) { z / (max(0, y) + 0.05) }
#declare CloudPat = function { pattern { bozo turbulence <0.9, 0.3, 0.5> octaves 7 omega 0.62 lambda 2.2 scale <1.1, 1, 0.4> } }
#declare Cloud = function(x, y, z) { min(0.999, max(0, 2.6 * (CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z)) - 0.4))) }
// a cloud's underside: lit where the cloud is thicker just below
#declare Under = function(x, y, z) { min(0.999, max(0, 2.5 * (CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z) - 0.15) - CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z))) + 0.45)) }
sky_sphere {
  // the city's glow and the last light low down, deep blue above
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.66, 0.38, 0.22>]
      [0.04 color rgb <0.40, 0.26, 0.28>]
      [0.12 color rgb <0.15, 0.15, 0.32>]
      [0.30 color rgb <0.070, 0.095, 0.25>]
      [1.00 color rgb <0.040, 0.055, 0.17>]
    }
  }
  // thin clouds lit from below by the city: warm where they are low
  pigment {
    function { Cloud(x, y, z) * (y > 0) }
    pigment_map {
      [0.00 color rgbt <0.20, 0.14, 0.14, 1>]
      [0.40 function { Under(x, y, z) } color_map { [0 color rgbt <0.10, 0.10, 0.18, 0.4>] [1 color rgbt <0.70, 0.40, 0.26, 0.4>] }]
      [1.00 function { Under(x, y, z) } color_map { [0 color rgbt <0.07, 0.075, 0.14, 0>] [1 color rgbt <0.64, 0.36, 0.24, 0>] }]
    }
  }
  // high veils of cirrus, read straight from the direction, so the upper sky is not a plain
  // wash: faint streaks lit by the last glow
  pigment {
    function { min(0.999, max(0, 2.6 * (f_noise3d(x * 3, y * 10, z * 3) + 0.5 * f_noise3d(x * 12, y * 30, z * 12) - 0.55))) * (y > 0.08) }
    color_map { [0 color rgbt <0.10, 0.10, 0.20, 1>] [0.5 color rgbt <0.26, 0.20, 0.30, 0.5>] [1 color rgbt <0.40, 0.30, 0.40, 0.15>] }
  }
  // stars, only in the clear sky
  pigment {
    function { (f_noise3d(x * 700, y * 700, z * 700) > 0.82) * (y > 0.12) * (1 - Cloud(x, y, z)) }
    color_map { [0 color rgbt <1, 1, 1, 1>] [1 color rgbt <1.4, 1.3, 1.1, 0>] }
  }
}

// The moon: a real sphere far off, lit from the side by its own sun, so it shows a
// gibbous phase with grey seas; a faint earthshine on its dark side.
#declare MoonPos = <800, 2700, 5200>;
light_group {
  light_source { MoonPos + <-40000, 6000, -20000> color rgb 2.2 }
  sphere {
    MoonPos, 170
    texture {
      pigment {
        bozo
        turbulence 0.6
        color_map { [0 color rgb <0.95, 0.93, 0.86>] [0.5 color rgb <0.80, 0.78, 0.72>] [0.7 color rgb <0.52, 0.52, 0.52>] [1 color rgb <0.62, 0.61, 0.60>] }
        scale 40
      }
      normal { crackle 0.4 scale 12 }
      finish { ambient 0 emission 0.06 diffuse 1 }
    }
    no_shadow
  }
  global_lights off
}

// ---------------------------------------------------------------- the tower
#declare TowerRad = 2.0;
#declare TowerX = -120;
#declare TowerZ = 420;
// floodlit from below: brightest low down, a warm gold throughout
#declare TowerTex = texture {
  pigment {
    gradient y
    color_map {
      [0.00 rgb <1.00, 0.56, 0.20> * 0.95]
      [0.25 rgb <1.00, 0.58, 0.22> * 0.78]
      [0.65 rgb <1.00, 0.62, 0.26> * 0.62]
      [1.00 rgb <1.00, 0.66, 0.32> * 0.55]
    }
    scale 320
  }
  finish { ambient 0 emission 0.8 diffuse 0.2 }
}
#declare DeckTex = texture {
  pigment { rgb <1.0, 0.76, 0.44> }
  finish { ambient 0 emission 0.95 diffuse 0.1 }
}
#include "../scene7/tower.inc"
object { Tower translate <TowerX, 6, TowerZ> }
sphere { <TowerX, 318, TowerZ>, 1.6 pigment { rgb <1, 0.95, 0.9> } finish { ambient 0 emission 5 } }

// ---------------------------------------------------------------- stone, lamps, windows
#declare Stone = texture {
  pigment {
    granite
    color_map { [0 rgb <0.30, 0.25, 0.20>] [1 rgb <0.40, 0.33, 0.26>] }
    scale 3
  }
  normal { bumps 0.3 scale 0.5 }
  finish { ambient 0 emission 0.02 diffuse 0.8 }
}
// lit from below by the quay lamps
#declare StoneLit = texture {
  pigment {
    gradient y
    pigment_map {
      [0.0 granite color_map { [0 rgb <0.74, 0.52, 0.32>] [1 rgb <0.84, 0.60, 0.38>] } scale 1.5]
      [1.0 granite color_map { [0 rgb <0.26, 0.20, 0.17>] [1 rgb <0.34, 0.26, 0.21>] } scale 1.5]
    }
    scale 12 translate -y
  }
  normal { bumps 0.4 scale 0.6 }
  finish { ambient 0 emission 0.3 diffuse 0.5 }
}
#declare LampGlow = texture { pigment { rgb <1, 0.86, 0.62> } finish { ambient 0 emission 3 } }

#macro Lamp(P, H)
  union {
    cylinder { 0, y * H, 0.12 texture { Stone } }
    sphere { y * (H + 0.3), 0.7 texture { LampGlow } }
    translate P
  }
#end

// ---------------------------------------------------------------- the far quay and the city
#declare QuayZ = 230;
// the quay wall, its lamps and its trees
box { <-900, -2, QuayZ>, <900, 6, QuayZ + 40> texture { StoneLit } }
#declare i = 0;
#while (i < 40)
  Lamp(<-700 + 36 * i, 6, QuayZ + 3>, 4.5)
  #declare i = i + 1;
#end
// plane trees: clumps of leafy lumps lit warm from the lamps below, dark above
#declare TreeTex = texture {
  pigment {
    gradient y
    color_map { [0 rgb <0.34, 0.30, 0.10>] [0.5 rgb <0.12, 0.14, 0.08>] [1 rgb <0.05, 0.07, 0.08>] }
    scale 16 translate 6 * y
  }
  normal { granite 0.9 scale 1.3 }
  finish { ambient 0 emission 0.1 diffuse 0.6 }
}
#declare R = seed(808);
#declare i = 0;
#while (i < 34)
  #declare TX = -660 + 40 * i + 14 * rand(R);
  #if (abs(TX - TowerX) > 70)
    union {
      cylinder { <0, 0, 0>, <0, 8, 0>, 0.45 pigment { rgb 0.1 } }
      #declare j = 0;
      #while (j < 9)
        sphere { <(rand(R) - 0.5) * 9, 10 + rand(R) * 8, (rand(R) - 0.5) * 7>, 3 + 2 * rand(R) }
        #declare j = j + 1;
      #end
      texture { TreeTex }
      translate <TX, 6, QuayZ + 14>
    }
  #end
  #declare i = i + 1;
#end

// Houses: five or six storeys, pale stone lit by the street, windows lit at random (a cell
// pattern), slate roofs.
#declare Windows = pigment {
  cells
  color_map {
    [0.00 rgb <1.00, 0.78, 0.45> * 1.2]
    [0.30 rgb <1.00, 0.70, 0.36> * 0.9]
    [0.38 rgb <0.08, 0.07, 0.09>]
    [1.00 rgb <0.10, 0.09, 0.10>]
  }
}
#declare Facade = texture {
  pigment {
    // window bays 3.2 m wide and 3.2 m high, a window 1.4 x 2 m in each
    function { 0.999 * ((mod(abs(x), 3.2) > 0.9) & (mod(abs(x), 3.2) < 2.3) & (mod(abs(y), 3.2) > 0.7) & (mod(abs(y), 3.2) < 2.7)) | ((mod(abs(z), 3.2) > 0.9) & (mod(abs(z), 3.2) < 2.3) & (mod(abs(y), 3.2) > 0.7) & (mod(abs(y), 3.2) < 2.7)) }
    pigment_map {
      [0 gradient y color_map { [0 rgb <0.46, 0.38, 0.30>] [1 rgb <0.18, 0.16, 0.17>] } scale 22]
      [1 Windows scale <3.2, 3.2, 3.2>]
    }
  }
  finish { ambient 0 emission 0.42 diffuse 0.2 }
}
#declare Roof = texture { pigment { rgb <0.10, 0.11, 0.15> } finish { ambient 0 emission 0.1 diffuse 0.4 specular 0.2 } }
#declare i = 0;
#while (i < 30)
  #declare BX = -820 + 58 * i + 10 * rand(R);
  #declare BH = 17 + 5 * int(3 * rand(R)) / 2;
  #declare BD = 30;
  #if (abs(BX - TowerX) > 90)
    union {
      box { <0, 0, 0>, <50, BH, BD> texture { Facade } }
      // slate roof, its front slope turned to the river, and a row of chimneys
      intersection {
        box { <0, BH, 0>, <50, BH + 6, BD> }
        plane { -z, 0 rotate x * -35 translate <0, BH, 0> }
        texture { Roof }
      }
      #declare j = 0;
      #while (j < 4)
        box { <5 + 12 * j, BH, BD / 2 - 1>, <7 + 12 * j, BH + 8, BD / 2 + 1> texture { Stone } }
        #declare j = j + 1;
      #end
      translate <BX, 6, QuayZ + 40 + 20 * rand(R)>
    }
  #end
  #declare i = i + 1;
#end
// a hill of the far city, dark with scattered lights
height_field {
  function 300, 300 { 0.5 * f_noise3d(x * 6, 0, y * 6) + 0.3 * f_noise3d(x * 20, 2, y * 20) }
  scale <4000, 60, 1600> translate <-2000, 0, 600>
  texture {
    pigment {
      granite
      color_map { [0 rgb 0.02] [0.72 rgb <0.05, 0.05, 0.07>] [0.76 rgb <1.0, 0.72, 0.4> * 1.5] [0.8 rgb <0.05, 0.05, 0.07>] [1 rgb 0.03] }
      scale 40
    }
    finish { ambient 0 emission 0.5 diffuse 0.2 }
  }
}

// ---------------------------------------------------------------- the tour boat
// A long glass-roofed boat going downstream, its cabin lit, people at the windows and on
// the open deck at the stern.
#declare Glass = texture { pigment { rgb <1.0, 0.84, 0.56> } finish { ambient 0 emission 0.9 diffuse 0 } }
#declare Hull = texture { pigment { rgb <0.06, 0.07, 0.10> } finish { ambient 0 emission 0.02 diffuse 0.6 specular 0.4 roughness 0.02 } }
#macro Person(P, H, C)
  union {
    cylinder { 0, y * H * 0.8, 0.22 }
    sphere { y * H * 0.9, 0.13 }
    pigment { rgb C }
    finish { ambient 0 emission 0.05 diffuse 0.6 }
    translate P
  }
#end
#macro Boat(Yaw, P)
union {
  // hull, with a white stripe along it
  difference {
    box { <-22, -1, -3.5>, <22, 1.6, 3.5> }
    box { <-23, 1.0, -3.6>, <23, 1.7, 3.6> rotate z * 0 }
    texture { Hull }
  }
  box { <-22.1, 0.9, -3.55>, <22.1, 1.15, 3.55> pigment { rgb <0.8, 0.8, 0.78> } finish { ambient 0 emission 0.15 diffuse 0.5 } }
  cylinder { <22, -1, 0>, <22, 1.6, 0>, 3.5 texture { Hull } }
  // the cabin: window bays of lit glass between thin dark posts, a glass roof
  box { <-17, 1.6, -3.1>, <16, 4.2, 3.1> texture { Glass } }
  #declare i = 0;
  #while (i < 17)
    box { <-17 + 2 * i - 0.12, 1.6, -3.2>, <-17 + 2 * i + 0.12, 4.3, 3.2> texture { Hull } }
    #declare i = i + 1;
  #end
  box { <-17.2, 4.2, -3.2>, <16.2, 4.4, 3.2> texture { Hull } }
  // passengers seen against the lit cabin, and on the open stern
  #declare i = 0;
  #while (i < 22)
    Person(<-16 + 1.45 * i + 0.4 * rand(R), 1.6, -3.3 + 0.3 * rand(R)>, 1.5 + 0.3 * rand(R), <0.05, 0.04, 0.05>)
    #declare i = i + 1;
  #end
  #declare i = 0;
  #while (i < 6)
    Person(<-21 + 0.8 * i, 1.6, -2.6 + 5 * rand(R)>, 1.6 + 0.2 * rand(R), <0.55, 0.40, 0.30>)
    #declare i = i + 1;
  #end
  // deck lamps
  sphere { <20.5, 2.2, 0>, 0.3 pigment { rgb <1, 0.95, 0.85> } finish { ambient 0 emission 4 } }
  sphere { <-21.5, 2.2, 0>, 0.3 pigment { rgb <1, 0.2, 0.1> } finish { ambient 0 emission 4 } }
  rotate y * Yaw
  translate P
}
#end
Boat(4, <-40, 0, 60>)
Boat(180, <90, 0, 215>)
Boat(0, <-250, 0, 212>)

// ---------------------------------------------------------------- the near quay
// The quay the viewer stands on: a stone edge along the bottom-right, a lamp and iron
// mooring rings.


// Lamps on the water's edge make pools of light on the quays.
light_source { <TowerX, 20, TowerZ - 80> color rgb <1.0, 0.70, 0.40> * 0.6 fade_distance 90 fade_power 2 }

// ---------------------------------------------------------------- the river
// Calm water: long low swells across the view draw each light out into a column; finer
// ripples break the columns into glints, never finer than a pixel can hold.
plane {
  y, 0
  texture {
    pigment { rgb <0.02, 0.03, 0.05> }
    normal {
      average normal_map {
        [3 waves 0.25 frequency 1 scale <30, 1, 3.5> turbulence 0.8]
        [2 waves 0.25 frequency 1 scale <7, 1, 1.3> turbulence 1.0 rotate y * 8]
        [1 bumps 0.2 scale <6, 1, 1.6>]
      }
    }
    finish { ambient 0 diffuse 0.2 reflection { 0.26, 0.8 falloff 1.5 } specular 0.2 roughness 0.01 }
  }
}
